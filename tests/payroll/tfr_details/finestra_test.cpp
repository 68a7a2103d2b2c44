// The window: its load, the checks of "&OK" and whole runs to the file and the preview.

#include "payroll/tfr_details/scstgtfr.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/text/codec.h"
#include "prova_tfr.h"
#include "shell/globali.h"
#include "support/manuali_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

#include <optional>

namespace payroll::tfr_details {
namespace {

using prova_tfr::Dip;
namespace mb = platform::mb;

const QString kConferma =
    QStringLiteral("La Funzione Scelta Genera le scritture per la gestione dei modelli TFR/1.");
const QString kCaptionFile = QStringLiteral(
    "|Anno|Me|DT Inizio |DT Fine   |GG|GG.T|Ore  |Ore T|Qual.Retribut|Sede Servi|Stipendio|I.I.S.   "
    "|St.su13^|IISsu13^|"
    "Rpd/Cia |Ut|In|Gm|");

class FinestraTfr : public prova_tfr::ProvaTfr {
 protected:
  FinestraTfr() {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_cod_liv (fs_liv_id, fs_liv_desc) VALUES ('ZT1', ?)"),
                 {QStringLiteral("COLLABORATORE SCOLASTICO DI PROVA")});
    db().execute(QStringLiteral("INSERT INTO tb_cnl_cod_liv (fs_liv_id, fs_liv_desc) VALUES ('ZT9', ?)"),
                 {QStringLiteral("arretrati di prova")});
    paga(QStringLiteral("ZT1"), 18000, 600);
    dipendente(Dip, QStringLiteral("ZZTFRUNO"));
    dipendente(QStringLiteral("9T0002"), QStringLiteral("ZZTFRDUE"));
    servizio(Dip, QStringLiteral("000001"), QStringLiteral("15/01/2012"), QStringLiteral("10/03/2012"));
    servizio(QStringLiteral("9T0002"), QStringLiteral("000001"), QStringLiteral("01/10/2011"),
             QStringLiteral("31/12/2011"));
    assenza(QStringLiteral("9T0002"), QStringLiteral("10/10/2011"), QStringLiteral("19/10/2011"),
            QStringLiteral("ASPNR"));
  }
  SCSTGTFR& apri() {
    auto form = std::make_unique<SCSTGTFR>(ambiente());
    SCSTGTFR& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // The fixture's two employees over the school year 2011/2012.
  void selezioni(SCSTGTFR& f) {
    f.Cod_In.setText(QStringLiteral("ZZTFR"));
    f.Cod_Fi.setText(QStringLiteral("ZZTFRZ"));
    f.Da_Dt.setText(QStringLiteral("01/09/2011"));
    f.A_Dt.setText(QStringLiteral("31/08/2012"));
  }
  // The run of the two employees to a file, with employee 9T0002's November refused by the table
  // (`quando` "BEFORE" or "AFTER" its insert), and the messages that refusal gives.
  SCSTGTFR& conUnMeseRifiutato(const QString& quando) {
    EXPECT_TRUE(
        QSqlQuery(db().database())
            .exec(QStringLiteral("CREATE TRIGGER rifiuta_tfr ") + quando +
                  QStringLiteral(" INSERT ON tb_sti_tfr_triv WHEN NEW.fs_triv_cnl_idk = '9T0002' AND "
                                 "NEW.fs_triv_mesek = '11' BEGIN SELECT RAISE(ABORT, 'mese rifiutato'); "
                                 "END")));
    SCSTGTFR& f = apri();
    selezioni(f);
    EXPECT_TRUE(f.dstampa(2).click());
    host().answerMessage(mb::Yes, kConferma);
    host().answerSaveFile(prova.cartella() + QStringLiteral("/Dett_Trf.txt"));
    host().answerMessage(mb::Ok, QStringLiteral("nella Sub New_Rec_Tfr"));
    host().answerMessage(mb::Ok,
                         QStringLiteral("Elaborazione terminata con errori: n. 1 dettagli TFR non sono "
                                        "stati registrati:"));
    return f;
  }
  QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
};

TEST_F(FinestraTfr, Caricamento) {
  SCSTGTFR& f = apri();
  const shell::Globali& g = shell::globali(ambiente());
  EXPECT_EQ(f.caption(), QStringLiteral("GENERAZIONE DETTAGLI PER TFR"));
  EXPECT_EQ(f.Anno_Sc1.text(), g.Anno_Scol_Selezionato);
  EXPECT_EQ(f.Anno_Sc2.text(), QString::number(g.Anno_Scol_Selezionato.toInt() + 1));
  EXPECT_FALSE(f.Anno_Sc1.enabled());
  EXPECT_EQ(f.Da_Dt.text(), QStringLiteral("01/09/") + f.Anno_Sc1.text());
  EXPECT_EQ(f.A_Dt.text(), QStringLiteral("31/08/") + f.Anno_Sc2.text());
  EXPECT_TRUE(f.dstampa(1).value());
  EXPECT_TRUE(f.No_Cnt.isTicked());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_TRUE(f.CmdOk.isDefault());
  EXPECT_EQ(f.Qualifica_Sel.list(0), QString());
  EXPECT_GE(f.Qualifica_Sel.findItem(QStringLiteral("ZT1 - COLLABORATORE SCOLASTICO DI PROVA")), 1);
  EXPECT_LT(f.Qualifica_Sel.findItem(QStringLiteral("ZT9 - arretrati di prova")), 0);
  EXPECT_GE(f.Scuola_Sel.findItem(
                QStringLiteral("0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12 \"G. PASCOLI\" - PGIC81200X")),
            0);
  EXPECT_EQ(SCSTGTFR::Codice_Voce(QStringLiteral("ZT1 - COLLABORATORE")), QStringLiteral("ZT1"));
}

TEST_F(FinestraTfr, ControlliDiOk) {
  SCSTGTFR& f = apri();
  // No to the confirmation: nothing opens.
  host().answerMessage(mb::No, kConferma);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Generazione Dettagli TFR"));
  f.Simula.setValue(1);
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  f.Cod_Fi.setText(QStringLiteral("BIANCHI"));
  host().answerMessage(mb::Ok, QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
  ASSERT_TRUE(f.CmdOk.click());
  f.Cod_Fi.setText(QStringLiteral("ROSSINI"));
  f.Da_Dt.setText(QStringLiteral("02/09/2011"));
  f.A_Dt.setText(QStringLiteral("01/09/2011"));
  host().answerMessage(mb::Ok, QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_GE(host().beeps(), 1);
}

TEST_F(FinestraTfr, GenerazioneSuFile) {
  SCSTGTFR& f = apri();
  selezioni(f);
  ASSERT_TRUE(f.dstampa(2).click());
  const QString percorso = prova.cartella() + QStringLiteral("/Dett_Trf.txt");
  host().answerMessage(mb::Yes, kConferma);
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  const int prima = righeTfr();
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().saveDialogs().back().fileName.endsWith(QStringLiteral("Dett_Trf.txt")));
  EXPECT_EQ(righeTfr(), prima + 8);
  const QByteArray dati = leggi(percorso);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  // Windows-1252 as iconv reads it.
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), percorso});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
  const QString testo = platform::text::fromWindows1252(dati);
  QStringList righe = testo.split(QStringLiteral("\r\n"));
  righe.removeLast();
  ASSERT_EQ(righe.size(), 9);
  EXPECT_EQ(righe.at(0), kCaptionFile);
  const QRegularExpression importo(QStringLiteral("^ *-?[0-9.]*,[0-9]{2}$|^\\*+$"));
  for (const QString& r : righe) {
    EXPECT_EQ(r.size(), 132) << r.toStdString();
    EXPECT_EQ(r.split(QLatin1Char('|')).size(), 20) << r.toStdString();
  }
  // The amounts listed are those stored.
  platform::db::Recordset rs =
      db().query(QStringLiteral("SELECT fdc_triv_sti, fdc_triv_t_sti FROM tb_sti_tfr_triv "
                                "WHERE fs_triv_cnl_idk IN ('9T0001', '9T0002') ORDER BY "
                                "fs_triv_cnl_idk DESC, fs_triv_annok, fs_triv_mesek, "
                                "fs_triv_prog"));
  for (int i = 1; i < righe.size(); ++i, rs.moveNext()) {
    ASSERT_FALSE(rs.eof());
    const QStringList celle = righe.at(i).split(QLatin1Char('|'));
    for (int c = 11; c <= 15; ++c)
      EXPECT_TRUE(importo.match(celle.at(c)).hasMatch()) << celle.at(c).toStdString();
    EXPECT_DOUBLE_EQ(
        QString(celle.at(11)).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
        rs.value(0).toDouble());
    EXPECT_DOUBLE_EQ(
        QString(celle.at(13)).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
        rs.value(1).toDouble());
  }
  EXPECT_EQ(righe.at(1),
            QStringLiteral("|2011|10|01/10/2011|09/10/2011| 9|  31|36,00|36,00|COLLABORATORE|RMIC00100A|"
                           "   450,00|   180,00|   37,50|   15,00|    0,00|Si|No|0 |"));
}

// One month that cannot be stored, in the middle of the run's chunk: it alone is undone and
// reported, the months before and after it are stored, and the run ends saying which row is
// missing instead of "Elaborazione terminata".
TEST_F(FinestraTfr, UnMeseCheFallisceNelBloccoEDettoAllaFine) {
  SCSTGTFR& f = conUnMeseRifiutato(QStringLiteral("BEFORE"));
  const int prima = righeTfr();
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeTfr(), prima + 7);
  EXPECT_TRUE(host().messageTexts().constLast().contains(
      QStringLiteral("ZZTFRDUE PROVA 11/2011 (dal 01/11/2011 al 30/11/2011)")))
      << host().messageTexts().constLast().toStdString();
  EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = '9T0002' AND "
                                 "fs_triv_mesek IN ('10', '12')")),
            4);  // October in three periods (an absence), December
  EXPECT_FALSE(db().inTransaction());
}

// The rows stored after one that failed inside its chunk take the ids and the numbers that follow
// those stored before it, the failed row's own included: nothing of it is left.
TEST_F(FinestraTfr, DopoUnMeseCheFallisceIdENumeriProseguono) {
  SCSTGTFR& f = conUnMeseRifiutato(QStringLiteral("AFTER"));
  const int prima = righeTfr();
  const int ultimoId = conta(QStringLiteral("SELECT COALESCE(MAX(fi_triv_id), 0) FROM tb_sti_tfr_triv"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(righeTfr(), prima + 7);
  EXPECT_EQ(conta(QStringLiteral("SELECT MAX(fi_triv_id) FROM tb_sti_tfr_triv")), ultimoId + 7);
  EXPECT_EQ(
      conta(QStringLiteral("SELECT COUNT(DISTINCT fi_triv_id) FROM tb_sti_tfr_triv WHERE fi_triv_id > ?"),
            {ultimoId}),
      7);
  // October's three periods numbered one after the other.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = '9T0002' AND "
                                 "fs_triv_mesek = '10' AND fs_triv_prog IN ('0001', '0002', '0003')")),
            3);
  EXPECT_FALSE(db().inTransaction());
}

// The periods already stored are asked about before the run writes anything, with no transaction
// open while the person answers; the answers are those the rows then follow, and a Cancel on the
// second employee's period ends the run there, keeping the first employee's rows and his months
// before it.
TEST_F(FinestraTfr, LeDomandeSuiPeriodiGiaScrittiPrimaDelleScritture) {
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/02/2012"), QStringLiteral("29/02/2012"));
  db().execute(
      QStringLiteral("UPDATE tb_sti_tfr_triv SET fs_triv_cnl_idk = '9T0002', fs_triv_annok = '2011', "
                     "fs_triv_mesek = '12', fd_triv_ini = '2011-12-01', fd_triv_end = '2011-12-31' "
                     "WHERE fs_triv_cnl_idk = ?"),
      {Dip});
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/02/2012"), QStringLiteral("29/02/2012"));
  SCSTGTFR& f = apri();
  // The rows of the paying school the window proposes.
  db().execute(
      QStringLiteral("UPDATE tb_sti_tfr_triv SET fs_triv_istl_k = ? WHERE fs_triv_cnl_idk IN (?, '9T0002')"),
      {f.Scuola_Sel.text().right(10), Dip});
  selezioni(f);
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerMessage(mb::Yes, kConferma);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/Dett_Trf.txt"));
  QList<int> righeAllaDomanda;
  bool inTransazione = false;
  const auto guarda = [&] {
    righeAllaDomanda << righeTfr();
    inTransazione = inTransazione || db().inTransaction();
  };
  // ZZTFRDUE comes first (by surname), his December is stored: Cancel; ZZTFRUNO's February is not asked.
  host().answerMessage(mb::Cancel, QStringLiteral("ZZTFRDUE PROVA esiste già un servizio, dal 01/12/2011"),
                       guarda);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  const int prima = righeTfr();
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeAllaDomanda, QList<int>{prima});
  EXPECT_FALSE(inTransazione);
  // October in three periods (an absence) and November of ZZTFRDUE, nothing of ZZTFRUNO.
  EXPECT_EQ(righeTfr(), prima + 4);
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ?"), {Dip}),
            1);
  EXPECT_FALSE(db().inTransaction());
}

// The questions find each employee's stored periods of the paying school, his code in any capitals
// as the table compares it, and none of another school.
TEST_F(FinestraTfr, LeDomandeTrovanoIPeriodiDiOgniDipendenteDellaScuola) {
  SCSTGTFR& f = apri();
  const QString pagante = f.Scuola_Sel.text().right(10);
  const auto riga = [&](const QString& dip, const QString& scuola, const QString& da, const QString& a) {
    db().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
            "fs_triv_istl_k, fs_triv_id, fs_triv_row_i, fs_triv_prog, fd_triv_ini, fd_triv_end, "
            "fdc_triv_sti) VALUES ((SELECT COALESCE(MAX(fi_triv_id), 0) + 1 FROM tb_sti_tfr_triv), ?, "
            "?, ?, ?, '0001', 'U', '0001', ?, ?, 11)"),
        {dip, da.right(4), da.mid(3, 2), scuola, prova_tfr::giorno(da), prova_tfr::giorno(a)});
  };
  riga(Dip, pagante, QStringLiteral("01/02/2012"), QStringLiteral("29/02/2012"));
  riga(QStringLiteral("9t0002"), pagante, QStringLiteral("01/12/2011"), QStringLiteral("31/12/2011"));
  riga(QStringLiteral("9T0002"), QStringLiteral("ALTRA"), QStringLiteral("01/11/2011"),
       QStringLiteral("30/11/2011"));
  selezioni(f);
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerMessage(mb::Yes, kConferma);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/Dett_Trf.txt"));
  host().answerMessage(mb::No, QStringLiteral("ZZTFRDUE PROVA esiste già un servizio, dal 01/12/2011"));
  host().answerMessage(mb::No, QStringLiteral("ZZTFRUNO PROVA esiste già un servizio, dal 01/02/2012"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  const int prima = righeTfr();
  ASSERT_TRUE(f.CmdOk.click());
  QStringList domande;
  for (const auto& m : host().messages())
    if (m.title == QLatin1String("Servizio Esistente"))
      domande << m.text.section(QStringLiteral(" su "), 0, 0);
  EXPECT_EQ(
      domande,
      (QStringList{
          QStringLiteral("Per il Sig. ZZTFRDUE PROVA esiste già un servizio, dal 01/12/2011 al 31/12/2011"),
          QStringLiteral(
              "Per il Sig. ZZTFRUNO PROVA esiste già un servizio, dal 01/02/2012 al 29/02/2012")}));
  // ZZTFRDUE: October in three periods (an absence) and November; ZZTFRUNO: January and March.
  EXPECT_EQ(righeTfr(), prima + 6);
}

// A period stored after the questions read the paying school's rows, on this connection or on
// another one, is found by the run, asked about when it is met and never stored twice.
class FinestraTfrScrittoDopo : public FinestraTfr, public ::testing::WithParamInterface<bool> {};

TEST_P(FinestraTfrScrittoDopo, UnPeriodoScrittoDopoLeDomandeEChiestoQuandoLaCorsaLoIncontra) {
  const bool daAltraConnessione = GetParam();
  {
    QSqlDatabase altra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("altra_tfr"));
    altra.setDatabaseName(prova.fileDatabase());
    ASSERT_TRUE(altra.open());
  }
  SCSTGTFR& f = apri();
  const QString pagante = f.Scuola_Sel.text().right(10);
  const QString inserisci = QStringLiteral(
      "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
      "fs_triv_istl_k, fs_triv_id, fs_triv_row_i, fs_triv_prog, fd_triv_ini, fd_triv_end, fdc_triv_sti) "
      "VALUES ((SELECT COALESCE(MAX(fi_triv_id), 0) + 1 FROM tb_sti_tfr_triv), ?, ?, ?, ?, '0001', 'U', "
      "'0001', ?, ?, 11)");
  const auto valori = [&](const QString& dip, const QString& da, const QString& a) {
    return QVariantList{dip, da.right(4), da.mid(3, 2), pagante, prova_tfr::giorno(da), prova_tfr::giorno(a)};
  };
  db().execute(inserisci, valori(Dip, QStringLiteral("01/02/2012"), QStringLiteral("29/02/2012")));
  selezioni(f);
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerMessage(mb::Yes, kConferma);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/Dett_Trf.txt"));
  // ZZTFRDUE comes first, with nothing stored; while the question on ZZTFRUNO's February is on
  // screen, after the questions have read the school's rows of both years, ZZTFRDUE's November is
  // stored.
  host().answerMessage(mb::No, QStringLiteral("ZZTFRUNO PROVA esiste già un servizio, dal 01/02/2012"), [&] {
    const QVariantList novembre =
        valori(QStringLiteral("9T0002"), QStringLiteral("01/11/2011"), QStringLiteral("30/11/2011"));
    if (!daAltraConnessione) {
      db().execute(inserisci, novembre);
      return;
    }
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("altra_tfr")));
    ASSERT_TRUE(q.prepare(inserisci));
    for (const QVariant& v : novembre) q.addBindValue(v);
    ASSERT_TRUE(q.exec());
  });
  host().answerMessage(mb::No, QStringLiteral("ZZTFRDUE PROVA esiste già un servizio, dal 01/11/2011"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  const std::size_t primo = host().messages().size();
  ASSERT_TRUE(f.CmdOk.click());
  QStringList domande;
  for (std::size_t i = primo; i < host().messages().size(); ++i)
    if (host().messages()[i].title == QLatin1String("Servizio Esistente"))
      domande << host().messages()[i].text.section(QStringLiteral(" su "), 0, 0);
  EXPECT_EQ(domande.size(), 2);
  EXPECT_TRUE(
      domande.value(0).contains(QStringLiteral("ZZTFRUNO PROVA esiste già un servizio, dal 01/02/2012")));
  EXPECT_EQ(
      domande.value(1),
      QStringLiteral("Per il Sig. ZZTFRDUE PROVA esiste già un servizio, dal 01/11/2011 al 30/11/2011"));
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = '9T0002' AND "
                                 "fs_triv_mesek = '11'")),
            1);
  QSqlDatabase::removeDatabase(QStringLiteral("altra_tfr"));
}

INSTANTIATE_TEST_SUITE_P(StessaOAltraConnessione, FinestraTfrScrittoDopo, ::testing::Bool());

TEST_F(FinestraTfr, SimulazioneInAnteprima) {
  SCSTGTFR& f = apri();
  selezioni(f);
  f.Simula.setValue(1);
  const int prima = righeTfr();
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeTfr(), prima);
  const QStringList righe = support::chiudiVideo(host());
  ASSERT_FALSE(righe.isEmpty());
  EXPECT_TRUE(righe.at(1).contains(QStringLiteral("Foglio n. 0001 ===")));
  EXPECT_TRUE(
      righe.at(3).startsWith(QStringLiteral("Prospetto Dettagli TFR Da Data: 01/09/2011 A Data: 31/08/2012 "
                                            "ZZTFRDUE PROVA")));
  EXPECT_EQ(righe.at(4).size(), 132);
  // The second employee starts the second page, 66 records on.
  ASSERT_GT(righe.size(), 70);
  EXPECT_TRUE(righe.at(67).contains(QStringLiteral("Foglio n. 0002 ===")));
  EXPECT_TRUE(righe.at(69).contains(QStringLiteral("ZZTFRUNO PROVA")));
}

TEST_F(FinestraTfr, NienteDaElencare) {
  SCSTGTFR& f = apri();
  f.Simula.setValue(1);
  f.Cod_In.setText(QStringLiteral("ZZZZNESSUNO"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(support::chiudiVideo(host()).isEmpty());
}

// A qualification whose code begins with "-" leaves its entry without a code: the filter's test
// fails on every employee, the error is shown with the question whether to go on, Yes admits the
// employee as if the test had passed, No ends the run at once.
TEST_F(FinestraTfr, ErroreDelFiltroChiedeSeProseguire) {
  db().execute(QStringLiteral("INSERT INTO tb_cnl_cod_liv (fs_liv_id, fs_liv_desc) VALUES ('-ZT', ?)"),
               {QStringLiteral("CODICE CHE INIZIA COL TRATTINO")});
  const QString domanda = QStringLiteral(
      "Si è verificato il seguente errore nella Sub Filtra_Selezioni :\n\r 5-Chiamata di routine o argomento "
      "non validi\n\rProsegui con la elaborazione ?");
  const struct {
    int risposta;
    int domande;
    bool elencati;
  } casi[] = {{mb::Yes, 2, true}, {mb::No, 1, false}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.risposta);
    SCSTGTFR& f = apri();
    selezioni(f);
    f.Simula.setValue(1);
    const int voce = f.Qualifica_Sel.findItem(QStringLiteral("-ZT - CODICE CHE INIZIA COL TRATTINO"));
    ASSERT_GE(voce, 1);
    f.Qualifica_Sel.setListIndex(voce);
    const std::size_t prima = host().messages().size();
    for (int i = 0; i < c.domande; ++i) host().answerMessage(c.risposta, QStringLiteral("Prosegui con la"));
    if (!c.elencati)
      host().answerMessage(mb::Ok,
                           QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    ASSERT_TRUE(f.CmdOk.click());
    const auto& messaggi = host().messages();
    ASSERT_EQ(messaggi.size(), prima + std::size_t(c.domande) + (c.elencati ? 0 : 1));
    for (std::size_t i = prima; i < prima + std::size_t(c.domande); ++i) {
      EXPECT_EQ(messaggi.at(i).text, domanda);
      EXPECT_EQ(messaggi.at(i).title, QStringLiteral("Filtra"));
      EXPECT_EQ(messaggi.at(i).style & 0xF, mb::YesNo);
    }
    const QStringList righe = support::chiudiVideo(host());
    const auto elencato = [&](const QString& nominativo) {
      return righe
          .filter(QStringLiteral(" A Data: 31/08/2012 Qualifica:-ZT - CODICE CHE INIZIA COL TRATTINO ") +
                  nominativo)
          .size();
    };
    if (c.elencati) {
      // Both employees, each with his own heading.
      EXPECT_EQ(elencato(QStringLiteral("ZZTFRDUE PROVA")), 1);
      EXPECT_EQ(elencato(QStringLiteral("ZZTFRUNO PROVA")), 1);
    } else {
      EXPECT_TRUE(righe.isEmpty());
    }
    host().closeForm(f);
  }
}

TEST_F(FinestraTfr, IlManualeSiApreDalPulsante) {
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVSTGTFR.PDF")));
  SCSTGTFR& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVSTGTFR.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(support::testoPdfCompatto(manuale).startsWith(support::compatto(f.caption())));
}

// The run given up at another workstation's lock, or stopped by the person, ends with its own
// message saying how many detail rows it stored, titled with the window's caption (the lock box too);
// the file is closed all the same.
TEST_F(FinestraTfr, UnaGenerazioneFermataDiceQuantoHaRegistrato) {
  platform::db::ConnectionSettings breve;
  breve.sqliteFile = prova.fileDatabase();
  breve.lockWaitMs = 100;
  db().open(breve);
  for (const bool alBlocco : {true, false}) {
    platform::db::Connessione altra;
    altra.open(breve);
    std::optional<platform::db::TransactionScope> blocco;
    if (alBlocco) blocco.emplace(altra);
    SCSTGTFR& f = apri();
    selezioni(f);
    ASSERT_TRUE(f.dstampa(2).click());
    host().answerMessage(mb::Yes, kConferma);
    host().answerSaveFile(prova.cartella() + QStringLiteral("/Dett_Trf.txt"));
    if (alBlocco)
      host().answerMessage(mb::Cancel, platform::db::databaseInUseText());
    else
      host().stopWorkAtDoEvents(1);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione Interrotta."));
    const int prima = righeTfr();
    const std::size_t messaggi = host().messages().size();
    ASSERT_TRUE(f.CmdOk.click());
    blocco.reset();
    EXPECT_EQ(righeTfr(), prima) << alBlocco;
    EXPECT_EQ(host().messageTexts().constLast(), Testo_Tfr_Interrotto(0)) << alBlocco;
    int blocchi = 0;
    for (std::size_t i = messaggi; i < host().messages().size(); ++i)
      if (host().messages()[i].text == platform::db::databaseInUseText()) {
        ++blocchi;
        EXPECT_EQ(host().messages()[i].title, f.caption());
      }
    EXPECT_EQ(blocchi, alBlocco ? 1 : 0);
    EXPECT_EQ(host().messages().back().title, f.caption()) << alBlocco;
    EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
    EXPECT_FALSE(db().inTransaction());
    host().closeForm(f);
  }
  EXPECT_EQ(Testo_Tfr_Interrotto(8),
            QStringLiteral("Elaborazione Interrotta. Sono stati trattati n. 8 dettagli TFR, "
                           "che sono stati registrati: i dipendenti successivi non sono "
                           "stati trattati."));
}

}  // namespace
}  // namespace payroll::tfr_details
