#include "documents/fusione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/budget_documents/campi_documento.h"
#include "prints/budget_documents/cifre_bilancio.h"
#include "prints/budget_documents/codici_bilancio.h"
#include "prints/budget_documents/corsa_bilancio.h"
#include "prints/budget_documents/personale_documenti.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;

const QString Modelli = QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/bilancio/");
const QString OroModelli = QStringLiteral(BRONDAL_TEST_DATA "/documenti_bilancio/");

QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// Compares with the golden file; with BRONDAL_AGGIORNA_ORO set the file is written first.
void confronta(const QString& percorso, const QString& oro) {
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QDir().mkpath(OroModelli);
    QFile f(OroModelli + oro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(leggi(percorso));
  }
  EXPECT_EQ(leggi(percorso), leggi(OroModelli + oro)) << oro.toStdString();
}

// What a reader of the document checks on its own: an RTF reader takes it, its braces balance and
// every line ends with CR LF.
void verifica(const QString& percorso, const QStringList& testi) {
  const QByteArray dati = leggi(percorso);
  int profondita = 0;
  for (qsizetype i = 0; i < dati.size(); ++i) {
    if (dati[i] == '\\') {
      ++i;
      continue;
    }
    if (dati[i] == '{') ++profondita;
    if (dati[i] == '}') --profondita;
    ASSERT_GE(profondita, 0);
  }
  EXPECT_EQ(profondita, 0);
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  EXPECT_EQ(dati.count("\r\n"), dati.count('\r'));
  const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
  if (unrtf.isEmpty()) return;
  QProcess p;
  p.start(unrtf, {QStringLiteral("--text"), percorso});
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(p.exitCode(), 0);
  const QString testo = QString::fromLatin1(p.readAllStandardOutput());
  for (const QString& t : testi) EXPECT_TRUE(testo.contains(t)) << t.toStdString();
}

class ModelliBilancio : public support::TestConAmbiente {
 protected:
  ModelliBilancio() {
    richiesta.Data_Stampa = QStringLiteral("01/09/2022");
    richiesta.Scuola = QStringLiteral("0001 - ISTITUTO");
    richiesta.Cartella_Testi = Modelli;
    richiesta.Cartella_Documenti = prova.cartella() + QStringLiteral("/documenti/");
    richiesta.Titolo = QStringLiteral("STAMPA DOCUMENTI DA BILANCIO");
    valori.Scuola = QStringLiteral("0001");
    valori.Anno_Sel = QStringLiteral("2022");
    valori.Anno_Sc1 = QStringLiteral("2022");
    valori.Anno_Sc2 = QStringLiteral("2023");
    valori.Data_Stampa = richiesta.Data_Stampa;
    valori.Data_Riferimento = richiesta.Data_Stampa;
    campi.Collega(risolutore.rami());
    personale.Collega(risolutore.rami());
    cifre.Collega(risolutore.rami());
    esegui(QStringLiteral("INSERT INTO tb_cnt_firme VALUES ('0001', '0001', 'MARIA BIANCHI', 'Il Dirigente Scolastico'),"
                          " ('0001', '0002', 'LUCA NERI', 'Il Direttore S.G.A.')"));
    // The school's own data, fixed so that the goldens do not follow the demo generator.
    esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_tipo = 'IC', fs_user_nome = 'ISTITUTO COMPRENSIVO {PROVA}', "
                          "fs_user_indi = 'VIA DEI MILLE 1', fs_user_cod_mec = 'PGIC000001' WHERE fs_user_id = '0001'"));
  }
  void esegui(const QString& sql, const QVariantList& v = {}) { ambiente().connessione().execute(sql, v); }
  Esito_Documento corri() {
    risolutore.Azzera_Vettori_Documenti();
    campi.Azzera();
    personale.Azzera();
    cifre.Azzera();
    return Esamina_Record(ambiente(), richiesta, risolutore);
  }

  Richiesta_Documento richiesta;
  Valori_Finestra_Bilancio valori;
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  QStringList risposte;
  Campi_Documento campi{ambiente(), [this] { return valori; }, finestra,
                        [this](const QString&, int, int) { return risposte.isEmpty() ? QString() : risposte.takeFirst(); },
                        risolutore.Mandati_Per_Documento};
  QStringList scuole{QStringLiteral("0001 - IC - ISTITUTO - PGIC000001 - PGEE000001")};
  Personale_Documenti personale{ambiente(), risolutore, [this] { return valori.Data_Riferimento; },
                                [this] { return scuole; }};
  Cifre_Bilancio cifre{ambiente(), risolutore, finestra, [this] { return valori; }};
};

TEST_F(ModelliBilancio, TheAnnualProgrammeAnalysisWithItsStaffAndLog) {
  esegui(QStringLiteral("DELETE FROM tb_per_scol"));
  const QString servizio = QStringLiteral(
      "INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, fs_scol_sc_serv, "
      "fs_scol_doc_ata, fs_scol_cat, fn_scol_ore_cont, fn_scol_ore_comp, fs_scol_mans) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?)");
  const QString dipendente = QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES (?, ?, ?)");
  esegui(dipendente, {QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIA")});
  esegui(dipendente, {QStringLiteral("900002"), QStringLiteral("VERDI"), QStringLiteral("ANNA")});
  esegui(dipendente, {QStringLiteral("900003"), QStringLiteral("NERI"), QStringLiteral("PAOLO")});
  esegui(servizio, {QStringLiteral("900001"), QStringLiteral("1"), QDate(2020, 9, 1), QVariant(), QStringLiteral("PGEE000001"),
                    QStringLiteral("0"), QStringLiteral("R01"), 22, QVariant()});
  esegui(servizio, {QStringLiteral("900002"), QStringLiteral("1"), QDate(2019, 9, 1), QVariant(), QStringLiteral("PGIC000001"),
                    QStringLiteral("1"), QStringLiteral("R01"), 35, QStringLiteral("AA")});
  esegui(servizio, {QStringLiteral("900003"), QStringLiteral("1"), QDate(2022, 9, 1), QDate(2023, 6, 30),
                    QStringLiteral("PGEE000001"), QStringLiteral("0"), QStringLiteral("N11"), 18, QVariant()});
  // The programme's figures from rows of its own, whatever the demo holds.
  for (const char* t : {"tb_cnt_pcon", "tb_cnt_schfin", "tb_cnt_sitamm"})
    esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
  const QString conto = QStringLiteral(
      "INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, fi_pcon_voce, fi_pcon_svoce, "
      "fdc_pcon_prev) VALUES ('2022', '0001', 'E', ?, 0, 0, ?)");
  esegui(conto, {1, 1500});
  esegui(conto, {2, 14250.75});
  const QString scheda = QStringLiteral(
      "INSERT INTO tb_cnt_schfin (fs_schfin_sc, fs_schfin_anno, fs_schfin_eu, fs_schfin_aggr_id, fi_schfin_prgatt, "
      "fi_schfin_aggr_id, fi_schfin_voce_id, fi_schfin_svoce_id, fdc_schfin_imp) VALUES ('0001', '2022', ?, ?, ?, ?, ?, 0, ?)");
  esegui(scheda, {QStringLiteral("E"), QStringLiteral("A"), 1, 1, 1, 1000});
  esegui(scheda, {QStringLiteral("E"), QStringLiteral("P"), 1, 1, 2, 500});
  esegui(scheda, {QStringLiteral("U"), QStringLiteral("A"), 1, 2, 0, 9000});
  esegui(scheda, {QStringLiteral("U"), QStringLiteral("P"), 1, 3, 0, 6000.75});
  esegui(QStringLiteral("INSERT INTO tb_cnt_sitamm VALUES ('0001', '2022', 20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
  richiesta.Modo = QStringLiteral("D");
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  const Esito_Documento esito = corri();
  ASSERT_TRUE(esito.fatto);
  EXPECT_TRUE(esito.documento.endsWith(QStringLiteral("/0001/01_09_2022_AnalisiProgrammaAnnuale.rtf")));
  confronta(esito.documento, QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf"));
  confronta(esito.log, QStringLiteral("AnalisiProgrammaAnnuale.TXT"));
  verifica(esito.documento, {QStringLiteral("ISTITUTO COMPRENSIVO {PROVA}"), QStringLiteral("MARIA BIANCHI"),
                             QStringLiteral("01/09/2022"), QStringLiteral("15.750,75"), QStringLiteral("20.000,00")});
  const QList<QByteArray> log = leggi(esito.log).split('\n');
  EXPECT_TRUE(log.first().startsWith("00##########"));
  for (qsizetype i = 2; i + 1 < log.size(); ++i) EXPECT_LE(log[i - 1], log[i]);
}

TEST_F(ModelliBilancio, APaymentSlipOfThreeOrdersHandedOutOneByOne) {
  esegui(QStringLiteral("DELETE FROM tb_cnt_ord_pag"));
  const QString ordine = QStringLiteral(
      "INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, fs_pag_annoc, "
      "fs_pag_desc, fdc_pag_imp) VALUES ('0001', '2022', ?, 1, 1, '2022', ?, ?)");
  esegui(ordine, {3, QStringLiteral("Cancelleria per gli uffici"), 120.5});
  esegui(ordine, {4, QStringLiteral("Toner {nero} stampanti"), 80});
  esegui(ordine, {9, QStringLiteral("Manutenzione caldaia"), 1034.1});
  finestra.leggi = [this](const QString& numero) {
    finestra.mandato = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = '0001' AND fs_pag_anno = '2022' AND fi_pag_num = ?"),
        {numero.trimmed().toInt()});
    const QString n = numero.trimmed();
    finestra.creditore = {QStringLiteral("FORNITORE ") + n};
    finestra.colonne[0] = {n, 1};
    finestra.colonne[1] = {QStringLiteral("1") + n + QStringLiteral("/09/2022"), 0};
    finestra.colonne[21] = {QStringLiteral("IT60X05428111010000000") + n + QStringLiteral("2345"), 0};
  };
  valori.Modo = richiesta.Modo = QStringLiteral("M");
  valori.Somma_boll = QStringLiteral("1234,6");
  richiesta.Modello = QStringLiteral("CH8Bis.rtf");
  richiesta.Ordine_Corrente = QStringLiteral("    9");
  richiesta.Ordini_Scelti = {QStringLiteral("    3"), QStringLiteral("    4"), QStringLiteral("    9")};
  finestra.ordini = richiesta.Ordini_Scelti;
  const Esito_Documento esito = corri();
  ASSERT_TRUE(esito.fatto);
  EXPECT_EQ(risolutore.Mandati_Per_Documento, 3);
  EXPECT_TRUE(esito.documento.endsWith(QStringLiteral("/0001/CH8Bis.rtf")));
  confronta(esito.documento, QStringLiteral("CH8Bis.rtf"));
  verifica(esito.documento, {QStringLiteral("FORNITORE 3"), QStringLiteral("FORNITORE 9"),
                             QStringLiteral("Toner {nero} stampanti"), QStringLiteral("1234,6"),
                             QStringLiteral("LUCA NERI")});
  EXPECT_EQ(finestra.letti, (QStringList{QStringLiteral("    3"), QStringLiteral("    3"), QStringLiteral("    3"),
                                         QStringLiteral("    3"), QStringLiteral("    3"), QStringLiteral("    3"),
                                         QStringLiteral("    4"), QStringLiteral("    4"), QStringLiteral("    4"),
                                         QStringLiteral("    4"), QStringLiteral("    4"), QStringLiteral("    4"),
                                         QStringLiteral("    9"), QStringLiteral("    9"), QStringLiteral("    9"),
                                         QStringLiteral("    9"), QStringLiteral("    9"), QStringLiteral("    9")}));
}

// The built-ins of the budget's figures fill every field on the demo budget of school 0001.
TEST_F(ModelliBilancio, TheBudgetBuiltInsFillEveryField) {
  valori.Anno_Sel = QStringLiteral("2024");
  valori.Data_Stampa = richiesta.Data_Stampa = QStringLiteral("31/12/2024");
  richiesta.Modo = QStringLiteral("D");
  for (const char* nome : {"VerificadiCassa.rtf", "VerificaAmministrativo-Contabile.rtf", "AnalisiContoConsuntivo.rtf"}) {
    richiesta.Modello = QString::fromLatin1(nome);
    const Esito_Documento esito = corri();
    ASSERT_TRUE(esito.fatto) << nome;
    const QByteArray dati = leggi(esito.documento);
    EXPECT_FALSE(dati.contains('#')) << nome;
    verifica(esito.documento, {QStringLiteral("MARIA BIANCHI"), QStringLiteral(",00")});
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST(ModelliForniti, EveryFieldNamesACodeOfTheTableAndOnlyTheSlipsHandOutOrders) {
  const QStringList modelli = QDir(Modelli).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
  EXPECT_EQ(modelli, (QStringList{QStringLiteral("AnalisiContoConsuntivo.rtf"), QStringLiteral("AnalisiProgrammaAnnuale.rtf"),
                                  QStringLiteral("CH8Bis.rtf"), QStringLiteral("CH8Bis1.rtf"), QStringLiteral("CH8Ter.rtf"),
                                  QStringLiteral("Dec_Acq_No_Consip.rtf"), QStringLiteral("ParStMan.rtf"),
                                  QStringLiteral("VerificaAmministrativo-Contabile.rtf"),
                                  QStringLiteral("VerificadiCassa.rtf")}));
  for (const QString& nome : modelli) {
    const QByteArray dati = leggi(Modelli + nome);
    EXPECT_EQ(dati.count("\r\n"), dati.count('\n')) << nome.toStdString();
    int campi = 0;
    for (const QString& riga : documents::Righe_Modello(Modelli + nome))
      for (const documents::Campo& c : documents::Campi_Riga(riga)) {
        ++campi;
        EXPECT_GE(Riga_Del_Codice(c.codice), 0) << nome.toStdString() << ": " << riga.toStdString();
      }
    EXPECT_GT(campi, 0) << nome.toStdString();
    const bool consegna = nome.startsWith(QLatin1String("CH8Bis"));
    EXPECT_EQ(Ricerca_Car_Spec_Su_File(Modelli + nome, {QStringLiteral("    1")}) == 1, consegna) << nome.toStdString();
  }
}

}  // namespace
