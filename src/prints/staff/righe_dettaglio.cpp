/*
 * Handles the detail rows of a service, which are read once, packed into fixed-width text and
 * later cut apart again by position. The two readers share one collector and differ in their
 * query, in the test that ties a row to the current service and in the columns they pack. The
 * service line shows row 1 through Valore_Dettaglio, and the last function prints the rows from 2
 * on beneath it. The packed widths and the positions read back must change together.
 */
#include "prints/staff/righe_dettaglio.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/decodifiche_servizi.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/messaggi.h"

#include <functional>

namespace prints::staff {

namespace {

using platform::Errore;
namespace codici = platform::codici;

// A field of a stored row: blank-padded and cut to its width; null gives blanks.
QString campo(const platform::db::Recordset& rs, const QString& colonna, int larghezza) {
  // Padding and cutting keep each piece at its exact width; one character more or less would shift
  // the pieces that Valore_Dettaglio reads after it.
  return rs.text(colonna).leftJustified(larghezza, QLatin1Char(' '), true);
}

bool stessaData(const QVariant& a, const QVariant& b) {
  // Two null dates do not match either, so a service without a start date gets no rows by this
  // test.
  if (a.isNull() || b.isNull()) return false;
  return platform::text::valueToText(a) == platform::text::valueToText(b);
}

using Appartiene = std::function<bool(const platform::db::Recordset& riga)>;
using Componi = std::function<QStringList(const platform::db::Recordset& riga)>;

// Rows are selected in two steps: the query takes those of the employee, then `appartiene` keeps
// those of the current service. Elements of NrFile are appended to, so the caller must empty them
// before each service.
void raccogli(QVDISTDI& f, const QString& nomeSub, const QString& sql, const Appartiene& appartiene,
              const Componi& componi, int& Primst, int& LenRgCl, int LenRiga, int& Nr,
              Righe_Dettaglio_Servizio& NrFile, int& Salta) {
  if (Primst == 1) return;
  // Set before the query runs, so a failed read is not tried again, nor its message repeated, for
  // the other detail fields of the same service.
  Primst = 1;
  // LenRiga is the length of the line when the first detail field is met. The later rows start
  // their own fields at that column.
  LenRgCl = LenRiga;
  Salta = 1;
  platform::Ambiente& env = f.ambiente();
  try {
    f.Use = env.connessione().query(sql, {f.Dip.value(QStringLiteral("fs_dip_id"))});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, nomeSub, e);
    // Leaves Nr as it was and Salta at 1, the same result as finding no rows.
    return;
  }
  for (; !f.Use.eof(); f.Use.moveNext()) {
    bool tiene = false;
    try {
      tiene = appartiene(f.Use);
    } catch (const std::exception& e) {
      // A row whose test fails is reported and left out, and the scan goes on.
      shell::Mostra_Errore_Sub(env, nomeSub, e);
    }
    if (!tiene) continue;
    // Nr counts rows beyond the 20th too, though they are not stored. Printing relies on this to
    // notice that there were too many.
    ++Nr;
    Salta = 0;
    for (const QString& parte : componi(f.Use)) {
      // Rows beyond the 20th have no place: each of their fields is reported.
      if (Nr > Max_Righe_Dettaglio) {
        shell::Mostra_Errore_Sub(env, nomeSub, Errore(codici::IndiceFuoriIntervallo));
        continue;
      }
      NrFile[static_cast<size_t>(Nr)] += parte;
    }
  }
}

}  // namespace

void Leggi_Materie_Classi(QVDISTDI& form, int& Primst, int& LenRgCl, int LenRiga, int& Nr,
                          Righe_Dettaglio_Servizio& NrFile, int& Salta) {
  const QVariant anno = form.Serv.value(QStringLiteral("fs_scol_anno1"));
  const QVariant inizio = form.Serv.value(QStringLiteral("fd_scol_ini"));
  // The lambdas hold references to local variables, which is sound because raccogli calls them
  // before it returns.
  raccogli(
      form, QStringLiteral("Leggi_Materie_Classi"),
      QStringLiteral("SELECT * FROM tb_alu_am_dt WHERE fs_am_dt_pers_id = ?"),
      [&](const platform::db::Recordset& r) {
        const QVariant as = r.value(QStringLiteral("fs_am_dt_as"));
        return !as.isNull() && !anno.isNull() &&
               r.text(QStringLiteral("fs_am_dt_as")) == platform::text::valueToText(anno) &&
               stessaData(r.value(QStringLiteral("fd_am_dt_data")), inizio);
      },
      [](const platform::db::Recordset& r) {
        // Packed positions: school 0 to 3, subject 4 to 13, class 14 to 23, hours 24 to 33.
        return QStringList{
            campo(r, QStringLiteral("fs_am_dt_sc_id"), 4), campo(r, QStringLiteral("fs_am_dt_mat_id"), 10),
            campo(r, QStringLiteral("fs_am_dt_cla_id"), 10), campo(r, QStringLiteral("fdc_am_ore"), 10)};
      },
      Primst, LenRgCl, LenRiga, Nr, NrFile, Salta);
}

void Leggi_Servizi_Complementari(QVDISTDI& form, int& Primst, int& LenRgCl, int LenRiga, int& Nr,
                                 Righe_Dettaglio_Servizio& NrFile, int& Salta) {
  const QVariant prog = form.Serv.value(QStringLiteral("fs_scol_prog"));
  raccogli(
      form, QStringLiteral("Leggi_Servizi_Complementari"),
      QStringLiteral("SELECT * FROM tb_per_comp WHERE fs_comp_dip_id = ?"),
      [&](const platform::db::Recordset& r) {
        const QVariant p = r.value(QStringLiteral("fs_comp_prog"));
        return !p.isNull() && !prog.isNull() &&
               r.text(QStringLiteral("fs_comp_prog")) == platform::text::valueToText(prog);
      },
      [](const platform::db::Recordset& r) {
        // Packed positions: school 0 to 9, hours 10 to 19, progressive 20 to 29.
        return QStringList{campo(r, QStringLiteral("fs_comp_sede"), 10),
                           campo(r, QStringLiteral("fn_comp_num_ore"), 10),
                           campo(r, QStringLiteral("fs_comp_prog"), 10)};
      },
      Primst, LenRgCl, LenRiga, Nr, NrFile, Salta);
}

QString Valore_Dettaglio(QVDISTDI& form, int codice, const QString& riga, const QString& anno, int& tipo) {
  namespace Tipo = output::Tipi_FormattaStringa;
  Decodifiche d = Decodifiche_Di(form);
  QString descr;
  tipo = Tipo::Testo_Sinistra;
  // Codes 30 to 32 cut the row as Leggi_Materie_Classi packs it, 33 to 35 as
  // Leggi_Servizi_Complementari does. The padding is trimmed off before a code is looked up or a
  // number returned.
  switch (codice) {
    case 30: Leggi_Id_Materia(d, detail::Trim(riga.mid(4, 10)), descr); return descr;
    case 31:
      // The class is looked up together with its school and the school year, not by its code
      // alone.
      Leggi_Id_Classe(d, detail::Trim(riga.mid(0, 4)), anno, detail::Trim(riga.mid(14, 10)), descr);
      return descr;
    case 32: tipo = Tipo::Numero; return detail::Trim(riga.mid(24, 10));
    case 33: Leggi_Id_Sede_Servizio(d, detail::Trim(riga.mid(0, 10)), descr); return descr;
    case 34: tipo = Tipo::Numero; return detail::Trim(riga.mid(10, 10));
    case 35: return detail::Trim(riga.mid(20, 10));
    default: return QString();
  }
}

void Stampa_Righe_materie_Classi_Serv_Compl(QVDISTDI& form, int Nr, int LenRgCl, const QString& Sel_da_Mat,
                                            const Righe_Dettaglio_Servizio& NrFile) {
  platform::Ambiente& env = form.ambiente();
  const QString anno = form.Serv.text(QStringLiteral("fs_scol_anno1"));
  const std::vector<int> codici = detail::Codici_Di(Sel_da_Mat);
  // Starts at 2 because row 1 is already on the service line.
  for (int i = 2; i <= Nr; ++i) {
    // Tested inside the loop, so with 23 rows found, rows 2 to 20 are printed before the error is
    // raised.
    if (i > Max_Righe_Dettaglio) throw Errore(codici::IndiceFuoriIntervallo);
    const QString& dettaglio = NrFile[static_cast<size_t>(i)];
    QString riga = form.Righe_Intestazione[8].left(LenRgCl);
    for (const int codice : codici) {
      int tipo = 0;
      const QString v = Valore_Dettaglio(form, codice, dettaglio, anno, tipo);
      const int w = detail::Larghezza(form.Lunghezze.Lunghezze_Area_2, codice);
      riga += output::FormattaStringa(env, v, tipo, w) + form.Br;
      // Adds the hours of rows 2 onwards; those of row 1 were added when the service line was
      // built, so each row counts once. Empty hours are skipped because converting them would
      // raise an error.
      if (codice == 32 && !v.isEmpty()) form.Totali_Servizi[2] += detail::Numero_Da_Testo(v);
    }
    form.Stampa_Riga(riga);
  }
}

}  // namespace prints::staff
