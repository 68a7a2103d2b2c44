#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

const char* const kNomiFirmatari[] = {"ANNA MARIA ROSSI", "GIUSEPPE BIANCHI", "LUCIA FERRARI",
                                      "MARCO ESPOSITO",   "CHIARA ROMANO",    "PAOLO COLOMBO"};
const char* const kRuoli[] = {"Il Dirigente Scolastico", "Il Direttore dei Servizi Generali e Amministrativi",
                              "Il Presidente del Consiglio d'Istituto"};
const char* const kDescrizioni[] = {"Acquisto materiale di cancelleria",     "Manutenzione fotocopiatrice",
                                    "Rimborso spese viaggio d'istruzione",   "Abbonamento riviste didattiche",
                                    "Acquisto materiale igienico-sanitario", "Assistenza informatica"};

}  // namespace

// A dozen payment orders of the demo's year for `scuola`, paying its first commitment of the year on
// its first account row: complete bank coordinates (their check digits computed), the third without
// an account number, the fifth without account rows, the last three dated `oggi`.
void inserisciMandatiDocumenti(Contesto& c, Casuale& x, const QString& scuola, const QDate& oggi) {
  const QString esercizio = QString::number(c.opzioni.annoScolastico);
  const int anno = c.opzioni.annoScolastico;
  platform::db::Recordset impegno = c.connessione.query(
      QStringLiteral(
          "SELECT fi_imp_num, fs_imp_annoc FROM tb_cnt_imp WHERE fs_imp_sc = ? AND fs_imp_anno = ? "
          "ORDER BY fi_imp_num"),
      {scuola, esercizio});
  if (impegno.eof()) return;
  const QVariant numeroImpegno = impegno.value(QStringLiteral("fi_imp_num"));
  const QVariant competenza = impegno.value(QStringLiteral("fs_imp_annoc"));
  platform::db::Recordset riga = c.connessione.query(
      QStringLiteral("SELECT * FROM tb_cnt_ipc WHERE fs_ipc_sc = ? AND fs_ipc_anno = ? AND fi_ipc_num = ? "
                     "ORDER BY fi_ipc_prgcnt"),
      {scuola, esercizio, numeroImpegno});
  if (riga.eof()) return;
  platform::db::Recordset ultimo = c.connessione.query(
      QStringLiteral(
          "SELECT MAX(fi_pag_num) AS n FROM tb_cnt_ord_pag WHERE fs_pag_sc = ? AND fs_pag_anno = ?"),
      {scuola, esercizio});
  int numero =
      ultimo.eof() || ultimo.isNull(QStringLiteral("n")) ? 0 : ultimo.value(QStringLiteral("n")).toInt();
  for (int k = 0; k < 12; ++k) {
    ++numero;
    const QDate data = k >= 9 ? oggi : QDate(anno, 2 + k, 1 + x.intero(0, 26));
    const double importo = x.intero(2000, 150000) / 100.0;
    const QString abi = QStringLiteral("%1").arg(x.intero(1000, 9999), 5, 10, QLatin1Char('0'));
    const QString cab = QStringLiteral("%1").arg(x.intero(10000, 99999), 5, 10, QLatin1Char('0'));
    const QString conto =
        QStringLiteral("%1").arg(x.intero(100000, 999999) * 1000 + k, 12, 10, QLatin1Char('0'));
    const QString cin = QString(QChar(u'A' + x.intero(0, 25)));
    const bool senzaConto = k == 2;
    c.inserisci("tb_cnt_ord_pag", {{"fs_pag_sc", scuola},
                                   {"fs_pag_anno", esercizio},
                                   {"fi_pag_num", numero},
                                   {"fi_pag_nimp", numeroImpegno},
                                   {"fi_pag_prgcnt", 1},
                                   {"fs_pag_annoc", competenza},
                                   {"fd_pag_Data", data},
                                   {"fs_pag_desc", QString::fromUtf8(kDescrizioni[k % 6])},
                                   {"fdc_pag_imp", importo},
                                   {"fs_pag_stato", QStringLiteral("0")},
                                   {"fs_pag_mod", QStringLiteral("1")},
                                   {"fs_pag_prog_id", QStringLiteral("001")},
                                   {"fs_pag_paese", QStringLiteral("IT")},
                                   {"fs_pag_cin1", cifreControlloIban(cin + abi + cab + conto)},
                                   {"fs_pag_cin2", cin},
                                   {"fs_pag_abi", abi},
                                   {"fs_pag_cab", cab},
                                   {"fs_pag_nccb", senzaConto ? QVariant() : QVariant(conto)}});
    if (k == 4) continue;  // an order without account rows: never listed to pick
    c.inserisci("tb_cnt_pcp", {{"fs_pcp_sc", scuola},
                               {"fs_pcp_anno", esercizio},
                               {"fi_pcp_num", numero},
                               {"fi_pcp_prgcnt", 1},
                               {"fs_pcp_aggr_id", riga.value(QStringLiteral("fs_ipc_aggr_id"))},
                               {"fi_pcp_prgatt_id", riga.value(QStringLiteral("fi_ipc_prgatt_id"))},
                               {"fi_pcp_aggr", riga.value(QStringLiteral("fi_ipc_aggr"))},
                               {"fi_pcp_voce", riga.value(QStringLiteral("fi_ipc_voce"))},
                               {"fi_pcp_svoce", riga.value(QStringLiteral("fi_ipc_svoce"))},
                               {"fdc_pcp_imp", importo}});
  }
}

// The budget documents: the signatories of the institute and of the seat the work area selects,
// and for the seat a dozen payment orders of the demo's year with complete bank coordinates (their
// check digits computed), one without an account number, one without account rows, three dated on
// the day the demo is made, so that the payment slips have orders to pick.
void generaDocumentiBilancio(Contesto& c) {
  if (!c.opzioni.documentiBilancio) return;
  Casuale x = c.flusso(410);
  const int anno = c.opzioni.annoScolastico;
  const QDate oggi = c.opzioni.giornoCreazione.isValid() ? c.opzioni.giornoCreazione : QDate(anno + 1, 1, 15);
  int nome = 0;
  for (const QString& scuola : {c.scuole.value(0), Scuola_Demo_Selezionata}) {
    if (scuola.isEmpty()) continue;
    for (int i = 0; i < 3; ++i)
      c.inserisci("tb_cnt_firme", {{"fs_firme_sc", scuola},
                                   {"fs_firme_id", QStringLiteral("000%1").arg(i + 1)},
                                   {"fs_firme_nome", QString::fromUtf8(kNomiFirmatari[nome++ % 6])},
                                   {"fs_firme_desc", QString::fromUtf8(kRuoli[i])}});
  }

  // The orders pay the seat's first commitment of the year.
  inserisciMandatiDocumenti(c, x, Scuola_Demo_Selezionata, oggi);
}

}  // namespace voved::demo
