#pragma once

#include "attendance/prints/pagina.h"
#include "attendance/prints/stato_stampa.h"
#include "attendance/prints/timbrature.h"

#include <QString>

namespace platform {
class Ambiente;
}

// The listing of the notes, corrections, reports and phone calls that the time clocks store beside
// the punches (tb_peo_note_brondal), employee by employee.
namespace attendance::prints {

// What the notes listing reads of the window besides the punch selections (of those it uses
// Solo_Da_Utente, T_EU, Segno, Id_Ora and Id_Op).
struct Selezioni_Note {
  Selezioni_Timbrature timbrature;
  QString Cod_In;               // the surname typed in the main selections
  bool No_Prese_In_Carico = false;
  QString Filtro_su_Nota;       // text to find in the notes, whatever its case
  // The employee being listed: his name heads his first note when no surname was typed.
  QString fs_dip_cogn, fs_dip_nome;
};

// One note as the listing reads it.
struct Nota_Letta {
  QString fs_ora_dip_id;
  QString fs_ora_data;  // yyyy-mm-dd
  QString fs_ora_ora;   // hh:mm:ss.000
};

// The punch that carries a note (`Leggi_Id_su_tb_peo_bdgdef`): flag 0 with its kind (fs_bdgdef_eu)
// and its justification code C_Op (empty for none or "0000") when found; flag 1 when not found or
// when the day or the time cannot be read (that error is shown naming the lookup).
void Leggi_Id_su_tb_peo_bdgdef(platform::Ambiente& ambiente, int& flag, const QString& fs_dip_id,
                               const QString& giorno, const QString& ora, QString& tipo, QString& C_Op);

// "surname name" of an employee as stored (`Leggi_Id_Dip_x_Note`); every failure, a missing employee
// included, is shown naming the lookup and gives "".
QString Leggi_Id_Dip_x_Note(platform::Ambiente& ambiente, const QString& fs_dip_id);

// The rows of one note (`Stampa_Righe_Nota`) through the page control: `modo` 0 for the employee's
// own notes, 1 for the reports he took in charge; `conta` counts the notes of the block and decides
// the name cell. A note takes up to three rows of 80 characters of text; a phone call two rows, its
// caller and its called number.
void Stampa_Righe_Nota(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                       const Selezioni_Note& sel, int modo, int& conta, const QString& visto,
                       const QString& lettera, const QString& testo, const Nota_Letta& nota);

// Lists the notes of employee `cod_dip` from Dt_I to Dt_F (yyyy-mm-dd) that pass the selections
// (`Esamina_Presenze_x_Stampa_4`), then, for reports ("N") of a typed surname, the reports he took in
// charge; adds one to Pr_N for each note printed.
void Esamina_Presenze_x_Stampa_4(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                 const Selezioni_Note& sel, int& Pr_N, const QString& cod_dip,
                                 const QString& Dt_I, const QString& Dt_F);

}  // namespace attendance::prints
