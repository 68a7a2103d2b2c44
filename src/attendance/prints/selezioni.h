#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class Ambiente;
}

// The selections of the attendance print window that do not depend on its controls.
namespace attendance::prints {

// "GENNAIO" .. "DICEMBRE".
const QStringList& Nomi_Mesi();

// The period of a month: "01/mm/yyyy" and its last day from the month lengths of the year in the
// window (entries 1 to 12). A position outside 0 to 11 gives the month "00" with no last day.
struct Periodo {
  QString da;
  QString a;
};
Periodo Periodo_Del_Mese(int posizione, const QString& anno, const std::array<QString, 13>& Giorni_Mesi);

// A date box's text rewritten as "dd/mm/yyyy" when it is a date; anything else as it stands.
QString Testo_Data_Normalizzato(const QString& testo);

// The pay grades "fs_liv_id - fs_liv_desc" in code order, without those whose description begins
// with "arretrati" (any case); the appointment types "fs_tnom_id - fs_tnom_desc". Failures throw.
QStringList Righe_Qualifiche(platform::Ambiente& ambiente);
QStringList Righe_Tipi_Nomina(platform::Ambiente& ambiente);

// The first school of the institute (tb_usr_user in code order): its tax code without blanks and
// "cod_mec - tipo".
struct Scuola_Principale {
  bool trovata = false;
  QString cod_fis;
  QString cod_mec;
};
Scuola_Principale Leggi_Scuola_Principale(platform::Ambiente& ambiente);

// The description of a justification code of that school order and staff category; nothing when
// there is no such code (an empty code included). A failure shows the error message naming
// Leggi_Id_tb_peo_assb and gives the code as found with no description.
std::optional<QString> Leggi_Id_tb_peo_assb(platform::Ambiente& ambiente, const QString& id,
                                            const QString& Os, const QString& D_A);

// The comparison signs of the hour selection: "=", "<", ">", "<>", "=>", "=<" or none.
bool Segno_Ammesso(const QString& segno);
// An hour typed as "h:mm", "hh:mm", "hmm" or "hhmm" written "hh:mm"; nothing for any other text.
std::optional<QString> Ora_Normalizzata(const QString& testo);
// The hour selection (`Filtra_Per_Ora`): 1 when the time "hh:mm" fails the comparison of `segno`
// with `ora`, else 0; an unknown or empty sign lets every time pass.
int Filtra_Per_Ora(const QString& segno, const QString& ora, const QString& Vt);

// What ticking "Ripresa Saldi" proposes from the start of the reading period (yyyymmdd): that day
// one year on, its year, and the position of the month before it in the month list; a carry-over in
// January proposes December of the year before.
struct Proposta_Ripresa {
  QString data;  // "dd/mm/yyyy"
  QString anno;
  int mese = 0;
};
Proposta_Ripresa Proponi_Ripresa(const QString& Data_In_Lett);

}  // namespace attendance::prints
