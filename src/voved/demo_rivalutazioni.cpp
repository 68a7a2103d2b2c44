// The rows of the asset revaluation: the revaluation tables of the seat of the work area and the
// dates of its last revaluation, and a second inventory of the seat whose items show every case of a
// revaluation run (table
// numbers the seat has and lacks, items loaded in lire, after the euro and in the renewal year,
// descriptions of items that come from an earlier revaluation, a Null VAT rate), long enough for the
// listing to pass its first page.

#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <QDate>

namespace voved::demo {

void generaRivalutazioni(Contesto& c) {
  if (!c.opzioni.rivalutazioni) return;
  Casuale x = c.flusso(737);
  const int anno = c.opzioni.annoScolastico;
  // The seat that the work area selects; the other schools have no tables and no dates.
  const QString sede = c.scuole.value(4);

  // Tables 3, 1 and 2 in that order of insertion; table 2 has no coefficient for its fifth year.
  for (const int n : {3, 1, 2}) {
    QList<QPair<QString, QVariant>> riga = {
        {"fs_tbriv_sc", sede},
        {"fi_tbriv_id", n},
        {"fs_tbriv_desc", QStringLiteral("Coefficienti tabella %1").arg(n)}};
    for (int y = 1; y <= 30; ++y)
      riga << qMakePair(QStringLiteral("fn_tbriv_ca%1").arg(y),
                        n == 2 && y == 5 ? QVariant() : QVariant(1.0 + n / 10.0 + y / 100.0));
    riga << qMakePair(QStringLiteral("fn_tbriv_min"), QVariant(0))
         << qMakePair(QStringLiteral("fn_tbriv_max"), QVariant(0))
         << qMakePair(QStringLiteral("fn_tbriv_arrot"), QVariant(0));
    c.inserisci("tb_mag_tbriv", riga);
  }

  // The renewal date and the purchase date from which the seat's last revaluation did not revalue.
  c.connessione.execute(
      QStringLiteral("UPDATE tb_mag_parm SET fd_parm_riv_data = ?, fd_parm_riv_datalm = ? WHERE "
                     "fs_parm_sc = ? AND fs_parm_anno = ?"),
      {QDate(anno, 12, 31), QDate(anno, 6, 1), sede, QString::number(anno)});

  // Inventory 02 of the seat, its library: its books under an inventory article of their own
  // category, among the institute's (the seat's own warehouse keeps consumables only).
  c.inserisci("tb_mag_cat", {{"fs_cat_sc", sede},
                             {"fs_cat_tipo", "I"},
                             {"fs_cat_id", "BIB"},
                             {"fs_cat_desc", "Materiale bibliografico"},
                             {"fs_cat_pg", "S"}});
  c.inserisci("tb_mag_art", {{"fn_art_id", 19},
                             {"fs_art_sc", c.scuole.value(0)},
                             {"fs_art_cod", "INV19"},
                             {"fs_art_desc", "Volume della biblioteca"},
                             {"fs_art_cat_id", "BIB"},
                             {"fs_art_um", "PZ"},
                             {"fn_art_iva", 4},
                             {"fn_art_costo_euro", 0},
                             {"fs_art_tipo", "I"}});
  static const char* const titoli[] = {"Enciclopedia",    "Atlante storico",   "Dizionario latino",
                                       "Vocabolario",     "Raccolta di carte", "Collana di narrativa",
                                       "Testo di fisica", "Manuale di chimica"};
  const QList<QVariant> tabelle = {0, 1, 3, 9};
  for (int numero = 1; numero <= 70; ++numero) {
    const int caso = numero % 10;
    const int annoCarico = caso == 0 ? anno : caso < 4 ? x.intero(1990, 2001) : x.intero(2002, anno - 1);
    const QDate data = x.data(QDate(annoCarico, 1, 1), QDate(annoCarico, 12, 31));
    const bool lire = data <= QDate(2001, 12, 31);
    const double importo = lire ? x.intero(100, 3000) * 1000.0 : x.intero(2000, 90000) / 100.0;
    QString descrizione = QString::fromUtf8(titoli[x.intero(0, 7)]);
    if (caso == 5)
      descrizione = QStringLiteral("Inv.Origine:01. Valore:1549,37. Data:15/03/1998-") + descrizione;
    if (caso == 6) descrizione = QStringLiteral("Inv.Origine:02. Valore:1549,. Data:");
    if (caso == 7) descrizione = QStringLiteral("Inv.Origine:01. Valore:820,5. Data:15/03-") + descrizione;
    c.inserisci("tb_mag_inv", {{"fs_inv_sc", sede},
                               {"fs_inv_quale", "02"},
                               {"fn_inv_num", numero},
                               {"fs_inv_carscar", "E"},
                               {"fs_inv_sc_sn", "N"},
                               {"fd_inv_data", data},
                               {"fs_inv_car_anno", QString::number(annoCarico)},
                               {"fs_inv_desc", descrizione},
                               {"fi_inv_rep_id", 1},
                               {"fn_inv_art_id", 19},
                               {"fn_inv_iva", caso == 8 ? QVariant() : QVariant(22)},
                               {"fi_inv_tbriv_id", tabelle.at(numero % 4)},
                               {"fs_inv_cond", "B"},
                               {"fn_inv_qua", 1},
                               {"fn_inv_imp", importo},
                               {"fn_inv_valatt", importo}});
  }
}

}  // namespace voved::demo
