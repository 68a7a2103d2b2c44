/*
 * Fills three lists of the window from the database: the schools, the chart of accounts for the
 * year, school and side chosen, and the projects of the school chosen. The last two take their
 * query values from the window when called, so the choices of school and year must already stand.
 * Database errors are shown to the user and not passed on. Whatever was read before an error stays
 * in the list, and a selection is still set at the end.
 */
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/budget/qvbistma.h"
#include "shell/avvio.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::budget {

namespace {

// The message of the lists that report a failed row and go on with the next.
void erroreRiprende(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e) {
  // Only a platform::Errore carries a number of its own; other exceptions are shown under
  // Errore_Interno with their what() text.
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
  const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nomeSub +
                                 QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numero) + QStringLiteral("-") + descrizione,
                             platform::mb::Critical);
}

// Pads with leading zeros to `n` characters and never cuts: with n = 2, "5" gives "05", "123"
// stays as it is and a blank value gives "00".
QString cifre(const QString& valore, int n) {
  return valore.trimmed().rightJustified(n, QLatin1Char('0'));
}

}  // namespace

void QVBISTMA::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  int scelta = 0;
  Scuola_Sel.clear();
  try {
    if (g.Cod_Fis_Scuola.isEmpty()) shell::Leggi_Scuola_Principale(ambiente_);
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const QString sep = QStringLiteral(" - ");
      Scuola_Sel.addItem(id + sep + rs.text(QStringLiteral("fs_user_tipo")) + sep +
                         rs.text(QStringLiteral("fs_user_nome")) + sep +
                         rs.text(QStringLiteral("fs_user_cod_mec")) + sep +
                         rs.text(QStringLiteral("fs_user_cod_mecd")));
      // The row just appended is the last, so its index is the count less one; with no match
      // `scelta` stays 0, the first entry.
      if (id == g.Scuola_Selezionata) scelta = Scuola_Sel.listCount() - 1;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // The blank entry goes last here, so `scelta` still points at its row; when no row was read,
  // index 0 is this blank entry.
  Scuola_Sel.addItem(QString());
  Scuola_Sel.setListIndex(scelta);
}

void QVBISTMA::Leggi_Piano_Conti() {
  Aggregato_Sel.clear();
  Aggregato_Sel.addItem(QString());
  const QString tipo = Test_E_U == Modo_Entrate ? Modo_Entrate : Modo_Uscite;
  try {
    // Ordered by code, so the list reads as the chart of accounts does.
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_pcon WHERE fs_pcon_anno = ? AND fs_pcon_sc = ? AND fs_pcon_eu = ? "
            "ORDER BY fi_pcon_aggr, fi_pcon_voce, fi_pcon_svoce"),
        {Anno_Sel.text(), Scuola_Scelta(), tipo});
    for (; !rs.eof(); rs.moveNext()) {
      // The inner try keeps a failure to its own row: it is reported, and the loop moves on to the
      // next.
      try {
        const QString voce = rs.text(QStringLiteral("fi_pcon_voce"));
        // Rows whose item is blank, zero or not a number stay out of the list, since toInt gives 0
        // for text it cannot read.
        if (voce.trimmed().isEmpty() || voce.toInt() == 0) continue;
        const QString aggregato = rs.text(QStringLiteral("fi_pcon_aggr"));
        const QString sottovoce = rs.text(QStringLiteral("fi_pcon_svoce"));
        QString riga = cifre(aggregato, 2) + QStringLiteral(" ") + cifre(voce, 2) + QStringLiteral(" ") +
                       cifre(sottovoce, 3) + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_pcon_desc"));
        if (sottovoce.toInt() != 0) {
          // A sub-item also shows the description of its item, the row with the same codes and
          // sub-item 0: 2, 3, 1 reads "02 03 001 - own text - item text". Without such a row the
          // line ends at its own text.
          platform::db::Recordset padre = ambiente_.connessione().query(
              QStringLiteral(
                  "SELECT * FROM tb_cnt_pcon WHERE fs_pcon_anno = ? AND fs_pcon_sc = ? AND "
                  "fs_pcon_eu = ? AND fi_pcon_aggr = ? AND fi_pcon_voce = ? AND fi_pcon_svoce = 0"),
              {Anno_Sel.text(), Scuola_Scelta(), tipo, aggregato.toInt(), voce.toInt()});
          if (!padre.eof()) riga += QStringLiteral(" - ") + padre.text(QStringLiteral("fs_pcon_desc"));
        }
        Aggregato_Sel.addItem(riga);
      } catch (const std::exception& e) {
        erroreRiprende(ambiente_, QStringLiteral("Leggi_Piano_Conti"), e);
      }
    }
  } catch (const std::exception& e) {
    // Reached when the query or the step to the next row fails, which ends the loop.
    erroreRiprende(ambiente_, QStringLiteral("Leggi_Piano_Conti"), e);
  }
  Aggregato_Sel.setListIndex(0);
}

// Unlike the chart of accounts, this has no try for the single row, so the first row that fails
// ends the list.
void QVBISTMA::Leggi_Lista_Progetti() {
  Progetto_Sel.clear();
  Progetto_Sel.addItem(QString());
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_prgatt WHERE fs_prgatt_sc = ? ORDER BY fs_prgatt_aggr_id, fi_prgatt_id"),
        {Scuola_Scelta()});
    for (; !rs.eof(); rs.moveNext())
      Progetto_Sel.addItem(rs.text(QStringLiteral("fs_prgatt_aggr_id")) + QStringLiteral("/") +
                           rs.text(QStringLiteral("fi_prgatt_id")) + QStringLiteral(" - ") +
                           rs.text(QStringLiteral("fs_prgatt_den")));
  } catch (const std::exception& e) {
    erroreRiprende(ambiente_, QStringLiteral("Leggi_Lista_Progetti"), e);
  }
  Progetto_Sel.setListIndex(0);
}

}  // namespace prints::budget
