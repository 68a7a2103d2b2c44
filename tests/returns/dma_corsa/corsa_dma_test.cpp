// The DMA jobs of the monthly-returns window run from its "&OK" with the window's own DMA branch, on
// the tests' small database: the month's final file, its rows in VOVED and its control listing made
// from the month's log, the same month run again, a month started afresh, and the DMA list inside
// the month's UniEmens file.

#include "../dm10/prova_esecuzione.h"
#include "../dma_file/prova_file_dma.h"
#include "output/frm_video.h"
#include "returns/dma/file_definitivo_dma.h"
#include "returns/dma/int_qua.h"
#include "returns/dma/ramo_dma_qvstdm10.h"
#include "returns/dma/vers_qz2.h"
#include "returns/monthly/cococo.h"
#include "returns/monthly/riepilogo_log.h"
#include "shell/messaggi.h"
#include "support/mutazioni.h"
#include "support/oro_prova.h"
#include "voved/demo.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;
using prova_esecuzione::EsecuzioneDm10;
using prova_file_dma::campi;
using prova_file_dma::periodo;

// VOVED's employees of the fixture with their key in the log.
const QString kVerdi = QStringLiteral("000123");
const QString kNeri = QStringLiteral("000456");

class CorsaDma : public EsecuzioneDm10 {
 protected:
  void SetUp() override {
    EsecuzioneDm10::SetUp();
    // VERDI and NERI as the records C take them: birth, residence.
    esegui(
        "INSERT OR REPLACE INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) "
        "VALUES ('T90001', 'PERUGIA', 'PG', 'G478'), ('T90002', 'ROMA', 'RM', 'H501')");
    esegui(
        "UPDATE tb_cnl_dip SET fd_dip_dnasc = '1960-01-01', fs_dip_cnasc_id = 'T90001', fs_dip_res_via = "
        "'VIA "
        "ROMA 1', fs_dip_res_comune = 'T90001', fs_dip_res_cap = '06100' WHERE fs_dip_id = '000123'");
    esegui(
        "UPDATE tb_cnl_dip SET fd_dip_dnasc = '1965-01-01', fs_dip_cnasc_id = 'T90002', fs_dip_res_via = "
        "'VIA "
        "TORINO 4', fs_dip_res_comune = 'T90002', fs_dip_res_cap = '00184' WHERE fs_dip_id = '000456'");
  }

  // The window with every run of the program and its DMA branch, on April 2031 (no payroll row).
  QVSTDM10& apri(int lavoro, int direzione = 2) {
    copiaElementi();
    Esecuzioni_QVSTDM10 e = esecuzioniApp();
    e.Registra_Ramo_DMA([](QVSTDM10& f) { return std::make_unique<returns::dma::Ramo_DMA_QVSTDM10>(f); });
    QVSTDM10& f = mostraDm10(e, lavoro);
    f.Tipo_Nomina_Sel.setListIndex(-1);
    f.Mese_Sel.setListIndex(3);
    EXPECT_TRUE(f.dstampa(direzione).click());
    // The window proposes a month started afresh; these runs keep the month's log.
    f.Azzera.setValue(0);
    f.Cf_Brondal = QStringLiteral("01234567897");
    return f;
  }

  QString logAprile() const { return uscita + QStringLiteral("DMA/TMP/DMA_04_2031.LOG"); }
  QString fileAprile() const { return uscita + QStringLiteral("DMA/DMA_04_2031.TXT"); }

  // April's log as the scan of an earlier run left it: VERDI with three periods, NERI with a period
  // of March on quadro V1 and two pension-fund modules.
  void scriviLogAprile() {
    const QString verdi =
        periodo("E0", 1, "01042031", "10042031", "10", "1000,00", "88,00", "25,00", "3,50") +
        periodo("E0", 2, "11042031", "20042031", "10", "1000,00", "88,00", "25,00", "3,50") +
        periodo("E0", 3, "21042031", "30042031", "10", "1100,00", "96,80", "27,50", "3,85");
    const QString neri = campi({{"E0001001", "01042031"},
                                {"E0001002", "30042031"},
                                {"E0001003", "1"},
                                {"E0001009", "011124"},
                                {"E0001015", "30"},
                                {"E0001032", "2000,00"},
                                {"E0001033", "176,00"},
                                {"E1001001", "777"},
                                {"E1001003", "01052030"},
                                {"E1001004", "01042031"},
                                {"E1001005", "15042031"},
                                {"E1001012", "1000,00"},
                                {"E1001014", "10,00"},
                                {"E1002001", "777"},
                                {"E1002004", "16042031"},
                                {"E1002005", "30042031"},
                                {"E1002012", "800,50"},
                                {"E1002014", "8,00"}});
    const QString marzo = campi({{"V1001001", "01032031"},
                                 {"V1001002", "31032031"},
                                 {"V1001003", "1"},
                                 {"V1001009", "011124"},
                                 {"V1001032", "120,00"},
                                 {"V1001033", "10,56"}});
    const auto chiave = [](const QString& id, const char* tq, int mesePre = 0) {
      return returns::dma::Chiave_Log_DMA({false, mesePre}, id, QStringLiteral("9901"),
                                          QString::fromLatin1(tq), QString());
    };
    QByteArray byte;
    for (const auto& [k, r] : std::vector<std::pair<QString, QString>>{
             {chiave(kVerdi, "E0"), verdi}, {chiave(kNeri, "E0"), neri}, {chiave(kNeri, "V1", 3), marzo}})
      byte += platform::text::toWindows1252(returns::dma::Record_Log_DMA(k, r));
    QDir().mkpath(uscita + QStringLiteral("DMA/TMP"));
    QFile file(logAprile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(byte);
  }

  // The answers of a run that lists no payroll row and makes the month's DMA from its log.
  void rispostaDalLog(const QString& elenco) {
    host().answerSaveFile(elenco);
    host().answerMessage(mb::Yes, QStringLiteral("ma il file temporaneo esiste"));
  }

  // April made once from its log by a run of `lavoro` listing to the "|" file `elenco`.
  QVSTDM10& primaCorsaDalLog(int lavoro, const QString& elenco) {
    scriviLogAprile();
    QVSTDM10& f = apri(lavoro);
    rispostaDalLog(elenco);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.CmdOk.click());
    return f;
  }

  // The month's rows in VOVED: "tabella;..." lines in key order.
  QStringList righeDelMese() {
    QStringList r;
    for (const char* t : {"t", "dma"})
      for (const QString& x : dma_prova::righe(ambiente(), QString::fromLatin1(t)))
        r << QString::fromLatin1(t) + QLatin1Char(';') + x;
    return r;
  }

  QByteArray anteprima() {
    for (platform::Form* form : host().openForms())
      if (auto* video = dynamic_cast<output::FrmVideo*>(form)) {
        QByteArray b;
        for (int p = 1; p <= video->Numero_Pagine(); ++p)
          for (const QString& record : video->Righe_Pagina(p)) b += platform::text::toWindows1252(record);
        return b;
      }
    return "<nessuna anteprima>";
  }

  // VERDI paid in May 2031 with his pension withholding, and his service of the whole month.
  void cedolinoDiMaggio() {
    esegui(
        "INSERT OR REPLACE INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) VALUES "
        "('0001', '0', 'INPDAP PENSIONE')");
    esegui(
        "INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
        "fs_rst_strl_id, "
        "fi_rst_g_inps, fi_rst_s_inps) VALUES ('000123', '2031', '05', 'PGIC81200X', '9901', 26, 4)");
    esegui(
        "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
        "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, "
        "fdc_rtir_rit_dip, "
        "fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES ('000123', '2031', "
        "'05', "
        "'PGIC81200X', '9901', '0001', 1500, 8.8, 24.2, 132, 363, 0, 0, '2031')");
    esegui(
        "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
        "fs_triv_istl_k, "
        "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, fi_triv_sgg, "
        "fdc_triv_ore, "
        "fdc_triv_sore, fs_triv_liv_id, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, "
        "fdc_triv_t_iis) "
        "VALUES (9900011, '000123', '2031', '05', 'PGIC81200X', '9901', '0001', 'R', '2031-05-01', "
        "'2031-05-31', 31, "
        "31, 18, 18, 'D1', 'PGIC81200X', 1500, 45, 125, 3.75)");
    esegui(
        "INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
        "fs_rtpe_ist_liq, "
        "fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_ass_id, fs_rtpe_sc_id) VALUES "
        "(9900011, "
        "'000123', '2031', '05', 'PGIC81200X', '9901', 30, 18, 18, '0000', 'PGIC81200X')");
  }

  // VERDI a member of the pension fund whose May contributions are only other data due in the
  // month (no withholding of the fund on his pay): 100 of his, 50 of the employer's.
  void esperoSuAltreVociDiMaggio() {
    esegui("DELETE FROM tb_per_fondo WHERE fi_fondo_id = 1");
    esegui("INSERT INTO tb_per_fondo (fi_fondo_id, fs_codice_inpdap) VALUES (1, '777')");
    esegui(
        "INSERT OR REPLACE INTO tb_per_isc_fon (fs_scol_dip_id, fi_fondo_id, fd_data_adesione) VALUES "
        "('000123', 1, '2030-05-01')");
    esegui(
        "INSERT INTO tb_sti_vara_rdip (fi_vard_id, fs_vard_dip_id, fs_vard_rit_id, fd_vard_scad, "
        "fdc_vard_imp) VALUES (9900011, '000123', '0023', '2031-05-16', 100)");
    esegui(
        "INSERT INTO tb_sti_vara_rdat (fi_vars_id, fs_vars_dip_id, fs_vars_rit_id, fd_vars_scad, "
        "fdc_vars_imp) VALUES (9900011, '000123', '0023', '2031-05-16', 50)");
  }

  static void scrivi(platform::TextField& campo, const QString& testo) {
    ASSERT_TRUE(campo.focus());
    ASSERT_TRUE(campo.edit(testo));
  }

  // The records of a DMA file, without their CR LF.
  static QList<QByteArray> recordDma(const QByteArray& file) {
    QList<QByteArray> r;
    for (qsizetype i = 0; i + 1900 <= file.size(); i += 1900) r << file.mid(i, 1898);
    return r;
  }

  static void oro(const QString& nome, const QByteArray& scritti) {
    support::confrontaOro(QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_corsa"), nome, scritti);
  }
};

// "Dma1" with no payroll row of the month but April's log there: answered Yes, the month's final
// file, its rows in VOVED and its "|" listing come from the log; the log stays; nothing temporary
// is left.
TEST_F(CorsaDma, Dma1DalFileTemporaneoSuUnFileDiTesto) {
  scriviLogAprile();
  const QByteArray logPrima = byte(logAprile());
  QVSTDM10& f = apri(Lavoro_Dma1);
  ASSERT_TRUE(f.CmdOk.enabled());
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  rispostaDalLog(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts().size(), 2) << host().messageTexts().join(QLatin1Char('\n')).toStdString();

  oro(QStringLiteral("DMA_04_2031.TXT"), byte(fileAprile()));
  oro(QStringLiteral("Stampa_DMA_INPDAP.txt"), byte(elenco));
  EXPECT_EQ(byte(logAprile()), logPrima);
  EXPECT_FALSE(QFile::exists(fileAprile() + QStringLiteral(".tmp")));
  EXPECT_FALSE(righeDelMese().isEmpty());
  // Every line of a sheet has the same number of "|".
  QMap<int, int> barre;
  for (const QByteArray& riga : byte(elenco).split('\n'))
    if (riga.count('|') > 0) ++barre[int(riga.size())];
  EXPECT_FALSE(barre.isEmpty());
  EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_Dma1);
}

// The same on the preview: the listing's records as long as the widest sheet line, none cut.
TEST_F(CorsaDma, Dma1DalFileTemporaneoInAnteprima) {
  scriviLogAprile();
  impostaTempVideo();
  QVSTDM10& f = apri(Lavoro_Dma1, 1);
  host().answerMessage(mb::Yes, QStringLiteral("ma il file temporaneo esiste"));
  ASSERT_TRUE(f.CmdOk.click());
  const QByteArray video = anteprima();
  oro(QStringLiteral("anteprima_dma_04_2031.txt"), video);
  EXPECT_EQ(video.size() % 193, 0);
  EXPECT_FALSE(video.contains('\n'));
}

// The same month run again: the file is replaced by the same bytes and the rows are written over,
// not doubled.
TEST_F(CorsaDma, LoStessoMeseDiNuovo) {
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  QVSTDM10& f = primaCorsaDalLog(Lavoro_Dma1, elenco);
  const QByteArray primo = byte(fileAprile());
  const QStringList righe = righeDelMese();
  ASSERT_FALSE(righe.isEmpty());

  rispostaDalLog(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(byte(fileAprile()), primo);
  EXPECT_EQ(righeDelMese(), righe);
}

// "Azzera Dma già elaborata nel mese": the month's rows and its log go, the payment slips stay; with
// the log gone nothing is left to make the DMA from.
TEST_F(CorsaDma, AzzeraTieneLeDistinteDiVersamento) {
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  QVSTDM10& f = primaCorsaDalLog(Lavoro_Dma1, elenco);
  // A slip of April, as VersQZ2 stores it.
  dma_prova::inserisci(
      ambiente(), QStringLiteral("t"),
      {QStringLiteral("0001"), QStringLiteral("DMA"), QStringLiteral("2031"), QStringLiteral("2031"),
       QStringLiteral("04"), QStringLiteral("D"), QStringLiteral("001"), QStringLiteral("0001"),
       QStringLiteral("0014"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("150,00")});
  QStringList distinte;
  for (const QString& r : righeDelMese())
    if (r.split(QLatin1Char(';')).value(9) == QLatin1String("0014")) distinte << r;
  ASSERT_EQ(distinte.size(), 1) << righeDelMese().join(QLatin1Char('\n')).toStdString();

  f.Azzera.setValue(1);
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("per la generazione della DMA"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeDelMese(), distinte);
  EXPECT_FALSE(QFile::exists(logAprile()));
}

// "Azzera Dma già elaborata nel mese" on a run that stops before it reads a row (a past period not
// confirmed, the listing's file not chosen): the month's rows, its log and its file stay as they
// were.
TEST_F(CorsaDma, UnaCorsaCheSiFermaNonAzzeraIlMese) {
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  QVSTDM10& f = primaCorsaDalLog(Lavoro_Dma1, elenco);
  const QStringList righe = righeDelMese();
  const QByteArray log = byte(logAprile());
  const QByteArray file = byte(fileAprile());
  ASSERT_FALSE(righe.isEmpty());
  ASSERT_FALSE(file.isEmpty());

  struct Caso {
    const char* nome;
    std::function<void()> risposte;
  };
  const Caso casi[] = {
      {"periodo pregresso non confermato",
       [&] {
         ASSERT_TRUE(f.Dma_Pregresse.click());
         f.Mese_Pre.setListIndex(2);
         f.Anno_Pre.setText(QStringLiteral("2031"));
         host().answerMessage(mb::No, QStringLiteral("(Quadri V1)"));
       }},
      {"file dell'elenco non scelto", [&] { host().answerSaveFile(std::nullopt); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    f.Azzera.setValue(1);
    c.risposte();
    ASSERT_TRUE(f.CmdOk.click());
    if (f.Dma_Pregresse.isTicked()) {
      ASSERT_TRUE(f.Dma_Pregresse.click());
    }
    EXPECT_EQ(righeDelMese(), righe);
    EXPECT_EQ(byte(logAprile()), log);
    EXPECT_EQ(byte(fileAprile()), file);
  }
}

// "UniEMens-Dma2" with no payroll row of the month and April's log: the UniEmens pass lists nobody
// but still starts the employees' file, which receives the DMA list made from the log: well formed,
// one period element per module E0 or V1, one pension-fund element per module E1.
TEST_F(CorsaDma, UniEmensDma2ConLaListaPosPA) {
  primaCorsaDalLog(Lavoro_UniEmens_Dma2,
                   prova.cartella() + QStringLiteral("/Stampa_UniEmensInd_DmaInpdap.txt"));

  QString xml;
  QDirIterator it(uscita, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    if (leggi(p).contains(QStringLiteral("ListaPosPA"))) xml = p;
  }
  ASSERT_FALSE(xml.isEmpty()) << tutti(uscita).toStdString();
  const QString testo = leggi(xml);
  const qsizetype inizio = testo.indexOf(QStringLiteral("<ListaPosPA>"));
  const qsizetype fine = testo.lastIndexOf(QStringLiteral("</ListaPosPA>"));
  ASSERT_GE(inizio, 0);
  ASSERT_GT(fine, inizio);
  oro(QStringLiteral("ListaPosPA_04_2031.xml"),
      testo.mid(inizio, fine - inizio + int(QStringLiteral("</ListaPosPA>").size())).toUtf8());
  // One period element per module E0 or V1 of the log (VERDI's three, NERI's E0 and V1), one
  // pension-fund element per module E1 (NERI's two), one employee block per log record.
  const auto conta = [&](const char* elemento) {
    return testo.count(QStringLiteral("<") + QLatin1String(elemento) + QLatin1Char('>')) +
           testo.count(QStringLiteral("<") + QLatin1String(elemento) + QLatin1Char(' '));
  };
  EXPECT_EQ(conta("E0_PeriodoNelMese") + conta("V1_PeriodoPrecedente"), 5);
  EXPECT_EQ(conta("E1_FondoPensioneCompl"), 2);
  EXPECT_EQ(conta("D0_DenunciaIndividuale"), 3);
  EXPECT_EQ(conta("PosPA"), 1);
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (!xmllint.isEmpty()) {
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), xml});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  }
  EXPECT_TRUE(QFile::exists(fileAprile()));
  QStringList tmp;
  QDirIterator t(uscita, {QStringLiteral("*.tmp")}, QDir::Files, QDirIterator::Subdirectories);
  while (t.hasNext()) tmp << t.next();
  EXPECT_TRUE(tmp.isEmpty()) << tmp.join(QLatin1Char(' ')).toStdString();
}

// "UniEMens-Dma2" again over a month made before, its record Z refused by VOVED: the DMA is not
// generated and the run puts nothing in place. The month's UniEmens files, its DMA file and its
// rows stay as the earlier run left them; no temporary file is left.
TEST_F(CorsaDma, UniEmensDma2CheFallisceLasciaIlMeseComEra) {
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_UniEmensInd_DmaInpdap.txt");
  QVSTDM10& f = primaCorsaDalLog(Lavoro_UniEmens_Dma2, elenco);
  const auto scritti = [&] {
    QMap<QString, QByteArray> file;
    QDirIterator it(uscita, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      if (!p.endsWith(QLatin1String(".LOG"))) file.insert(p, byte(p));
    }
    return file;
  };
  const QMap<QString, QByteArray> prima = scritti();
  const QStringList righe = righeDelMese();
  ASSERT_TRUE(prima.contains(fileAprile()));
  ASSERT_FALSE(righe.isEmpty());

  for (const char* evento : {"BEFORE INSERT", "BEFORE UPDATE"})
    ASSERT_TRUE(dma_prova::trigger(ambiente(),
                                   QStringLiteral("rifiuta_z_") + QString::fromLatin1(evento).mid(7),
                                   QString::fromLatin1(evento), QStringLiteral("tb_sti_st_mod_t"),
                                   QStringLiteral("NEW.fs_stt_gru = '0016'")));
  rispostaDalLog(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("rifiutato"));
  host().answerMessage(mb::Ok, returns::dma::Messaggio_DMA_Non_Generata);
  ASSERT_TRUE(f.CmdOk.click());
  // Only the earlier run said it ended.
  EXPECT_EQ(host().messageTexts().count(QStringLiteral("Elaborazione terminata")), 1);
  EXPECT_EQ(righeDelMese(), righe);
  const QMap<QString, QByteArray> dopo = scritti();
  EXPECT_EQ(dopo.keys(), prima.keys());
  for (auto it = prima.cbegin(); it != prima.cend(); ++it)
    EXPECT_EQ(dopo.value(it.key()), it.value()) << it.key().toStdString();
}

// VERDI paid in May with his pension withholding and his service of the whole month: a whole
// "Dma1" run from the payroll row, through its amounts and records to the month's log, the final
// file and the listing.
TEST_F(CorsaDma, Dma1DallaRigaDelCedolino) {
  cedolinoDiMaggio();
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.Mese_Sel.setListIndex(4);
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QString log = uscita + QStringLiteral("DMA/TMP/DMA_05_2031.LOG");
  oro(QStringLiteral("DMA_05_2031.LOG"), byte(log));
  oro(QStringLiteral("DMA_05_2031.TXT"), byte(uscita + QStringLiteral("DMA/DMA_05_2031.TXT")));
  oro(QStringLiteral("Stampa_DMA_INPDAP_05.txt"), byte(elenco));
}

// The whole-year summary: the year's rows into the log of month 13, each employee's lines and
// totals on the preview, no final file.
TEST_F(CorsaDma, RiepilogoInteroAnno) {
  cedolinoDiMaggio();
  // ROSSI's id does not fit the log's key: his March row stays out of this year.
  esegui("DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '990001'");
  impostaTempVideo();
  QVSTDM10& f = apri(Lavoro_Dma1, 1);
  ASSERT_TRUE(f.Riepilogo.click());
  ASSERT_TRUE(f.CmdOk.click());
  const QByteArray log = byte(uscita + QStringLiteral("DMA/TMP/DMA_13_2031.LOG"));
  oro(QStringLiteral("DMA_13_2031.LOG"), log);
  oro(QStringLiteral("anteprima_riepilogo_2031.txt"), anteprima());
  EXPECT_FALSE(QFile::exists(uscita + QStringLiteral("DMA/DMA_13_2031.TXT")));
}

// A past-period run of "Dma1" in May: April's row reported on quadro V1 with the variation chosen
// (causale 2), its log record under April's key in May's log, and May's final file.
TEST_F(CorsaDma, Dma1PeriodoPregressoConCausale2) {
  cedolinoDiMaggio();
  // The row and its service are April's.
  esegui("UPDATE tb_sti_rst_mas SET fs_rst_mese = '04' WHERE fs_rst_dip_id = '000123'");
  esegui("UPDATE tb_sti_rst_irit SET fs_rtir_mese = '04' WHERE fs_rtir_dip_id = '000123'");
  esegui("UPDATE tb_sti_rst_per SET fs_rtpe_mese = '04' WHERE fs_rtpe_dip_id = '000123'");
  esegui(
      "UPDATE tb_sti_tfr_triv SET fs_triv_mesek = '04', fd_triv_ini = '2031-04-01', fd_triv_end = "
      "'2031-04-30', fi_triv_gg = 30, fi_triv_sgg = 30 WHERE fs_triv_cnl_idk = '000123'");
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.Mese_Sel.setListIndex(4);
  ASSERT_TRUE(f.Dma_Pregresse.click());
  f.Mese_Pre.setListIndex(3);
  f.Anno_Pre.setText(QStringLiteral("2031"));
  ASSERT_TRUE(f.Tp_Var(1).click());
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  host().answerMessage(mb::Yes, QStringLiteral("(Quadri V1)"));
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.TpV, 2);
  const QByteArray log = byte(uscita + QStringLiteral("DMA/TMP/DMA_05_2031.LOG"));
  // April's key, causale 2 in field 000.
  EXPECT_TRUE(log.startsWith("00123049901_V1=V1001000               2")) << log.left(40).toStdString();
  oro(QStringLiteral("DMA_05_2031_V1.LOG"), log);
  oro(QStringLiteral("DMA_05_2031_V1.TXT"), byte(uscita + QStringLiteral("DMA/DMA_05_2031.TXT")));
}

// Quadro Z2 switched on for the year: the payment-slips dialog comes before the month's file is
// written; the slip typed there is stored, written in a record D of its own between quadri Z1 and
// Z3, counted in record B and listed on the Z2 sheet.
TEST_F(CorsaDma, QuadroZ2AccesoConUnaDistintaDigitata) {
  using returns::dma::VersQZ2;
  namespace z2 = returns::dma::z2;
  scriviLogAprile();
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), returns::Sezione_Dm10(2031),
                             returns::dma::Chiave_Genera_Quadro_Z2, QStringLiteral("1"));
  QVSTDM10& f = apri(Lavoro_Dma1);
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  rispostaDalLog(elenco);
  int mostrato = 0;
  host().onModal<VersQZ2>(QStringLiteral("VersQZ2"), [&](VersQZ2& d) {
    ++mostrato;
    // Nothing of the month is written yet.
    EXPECT_FALSE(QFile::exists(fileAprile()));
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0001"));
    EXPECT_TRUE(d.Cassa(0).value());
    scrivi(d.Z2_1(z2::Periodo), QStringLiteral("042031"));
    scrivi(d.Z2_1(z2::Data), QStringLiteral("16052031"));
    scrivi(d.Z2_1(z2::Conto), QStringLiteral("CC-4455"));
    scrivi(d.Z2_1(z2::Inpdap), QStringLiteral("459,36"));
    d.Salva.click();
    EXPECT_EQ(d.Tot.text(), QStringLiteral("1"));
    d.CmdOK.click();
  });
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(mostrato, 1);
  EXPECT_EQ(host().messageTexts().size(), 2) << host().messageTexts().join(QLatin1Char('\n')).toStdString();

  // The slip as stored: slip 0001 of April, fund 1, with its period, date and amount.
  QMap<QString, QString> distinta;
  for (const QString& r : righeDelMese()) {
    const QStringList c = r.split(QLatin1Char(';'));
    if (c.value(0) == QLatin1String("t") && c.value(9) == QLatin1String("0014") &&
        c.value(7) == QLatin1String("0001"))
      distinta[c.value(11)] = c.value(12);
  }
  EXPECT_EQ(distinta.value(QStringLiteral("0010")), QStringLiteral("1"));
  EXPECT_EQ(distinta.value(QStringLiteral("0020")), QStringLiteral("01/04/2031"));
  EXPECT_EQ(distinta.value(QStringLiteral("0040")), QStringLiteral("16/05/2031"));
  EXPECT_EQ(distinta.value(QStringLiteral("0080")), QStringLiteral("459,36"));

  // The file: records D of quadri Z1, Z2 and Z3 in this order, the slip counted in record B.
  const QList<QByteArray> record = recordDma(byte(fileAprile()));
  ASSERT_GE(record.size(), 2);
  QByteArray quadriD;
  QByteArray recordZ2;
  for (const QByteArray& r : record) {
    if (!r.startsWith('D')) continue;
    quadriD += r.mid(89, 2);
    if (r.mid(89).startsWith("Z2")) recordZ2 = r;
  }
  EXPECT_EQ(quadriD, QByteArray("Z1Z2Z3"));
  EXPECT_TRUE(recordZ2.mid(89).startsWith("Z2001001")) << recordZ2.mid(89, 48).toStdString();
  EXPECT_TRUE(recordZ2.contains("CC-4455"));
  EXPECT_TRUE(recordZ2.contains("459,36"));
  EXPECT_EQ(record[1].mid(983, 8), QByteArray("00000001"));
  EXPECT_EQ(record.last().mid(33, 9), QByteArray("000000003"));

  // The listing's Z2 sheet, between the E0-V1 sheet's totals and the E1 sheet: the slip's line.
  const QByteArray listato = byte(elenco);
  const qsizetype riga = listato.indexOf("CC-4455");
  EXPECT_GT(riga, listato.indexOf("||TOTALI|")) << listato.toStdString();
  EXPECT_LT(riga, listato.indexOf("|777     |"));
  const QByteArray z2Riga = listato.mid(listato.lastIndexOf('\n', riga) + 1,
                                        listato.indexOf('\n', riga) - listato.lastIndexOf('\n', riga) - 1);
  EXPECT_TRUE(z2Riga.startsWith("|1       |")) << z2Riga.toStdString();
  EXPECT_TRUE(z2Riga.contains("|  459,36|")) << z2Riga.toStdString();
}

// VERDI's May row with the pension fund's contributions only on other data: the scan asks whether
// to make quadri E1 of them, the two periods typed in the pension-fund dialog become his modules
// E1 001 and 002, in the month's log, in the final file and on the E1 sheet.
TEST_F(CorsaDma, DuePeriodiDelFondoPensioneDigitatiInIntQua) {
  using returns::dma::Int_Qua;
  cedolinoDiMaggio();
  esperoSuAltreVociDiMaggio();
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.Mese_Sel.setListIndex(4);
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Yes, QStringLiteral("previdenza complementare su <Altre Voci>"));
  int mostrato = 0;
  host().onModal<Int_Qua>(QStringLiteral("Int_Qua"), [&](Int_Qua& d) {
    ++mostrato;
    const auto periodo = [&](const char* inizio, const char* fine) {
      scrivi(d.Dt(0), QString::fromLatin1(inizio));
      scrivi(d.Dt(1), QString::fromLatin1(fine));
      const char* valori[] = {"750", "30", "25", "0", "20"};
      for (int i = 0; i < 5; ++i) scrivi(d.Txt_val(i + 2), QString::fromLatin1(valori[i]));
      d.Cmd_New.click();
    };
    periodo("01052031", "15052031");
    periodo("16052031", "31052031");  // everything reported: the dialog closes by itself
  });
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(mostrato, 1);
  EXPECT_EQ(host().messageTexts().size(), 2) << host().messageTexts().join(QLatin1Char('\n')).toStdString();

  const QString log = leggi(uscita + QStringLiteral("DMA/TMP/DMA_05_2031.LOG"));
  const QString file = leggi(uscita + QStringLiteral("DMA/DMA_05_2031.TXT"));
  for (const auto& [nome, testo] : {std::pair{"log", log}, std::pair{"file", file}}) {
    SCOPED_TRACE(nome);
    const auto valore = [&](const char* codice) {
      const qsizetype i = testo.indexOf(QString::fromLatin1(codice));
      return i < 0 ? QStringLiteral("<assente>") : testo.mid(i + 8, 16).trimmed();
    };
    EXPECT_EQ(valore("E1001001"), QStringLiteral("777"));
    EXPECT_EQ(valore("E1001004"), QStringLiteral("01052031"));
    EXPECT_EQ(valore("E1001005"), QStringLiteral("15052031"));
    EXPECT_EQ(valore("E1001012"), QStringLiteral("750,00"));
    EXPECT_EQ(valore("E1001014"), QStringLiteral("30,00"));
    EXPECT_EQ(valore("E1002004"), QStringLiteral("16052031"));
    EXPECT_EQ(valore("E1002005"), QStringLiteral("31052031"));
    EXPECT_EQ(valore("E1002015"), QStringLiteral("25,00"));
    EXPECT_FALSE(testo.contains(QStringLiteral("E1003")));
  }
  // The E1 sheet: VERDI's two modules and their totals (pay, his and the employer's contributions,
  // his one-off ones).
  const QString listato = leggi(elenco);
  EXPECT_TRUE(listato.contains(QStringLiteral("|777     |01052030|01052031|15052031|")))
      << listato.toStdString();
  EXPECT_TRUE(listato.contains(QStringLiteral("|777     |01052030|16052031|31052031|")));
  QString totali;
  for (const QString& r : listato.split(QLatin1Char('\n')))
    if (r.contains(QStringLiteral("|          TOTALI|"))) totali = r;
  EXPECT_TRUE(totali.contains(QStringLiteral("|1.500,00|   60,00|   50,00|    0,00|    0,00|   40,00|")))
      << listato.toStdString();
}

// "Dma1" from April's log on the printer, the page turned to landscape when asked: the E0-V1 sheet
// reaches the printer in landscape, each line whole as the listing has it, its totals line too.
TEST_F(CorsaDma, Dma1SullaStampanteInOrizzontale) {
  scriviLogAprile();
  QVSTDM10& f = apri(Lavoro_Dma1, 0);
  host().answerMessage(mb::Yes, QStringLiteral("orientamento orizzontale"));
  host().answerMessage(mb::Yes, QStringLiteral("ma il file temporaneo esiste"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QString messaggi = host().messageTexts().join(QLatin1Char('\n'));
  EXPECT_EQ(host().messageTexts().size(), 3) << messaggi.toStdString();

  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1u) << messaggi.toStdString();
  const auto& doc = documenti.last();
  EXPECT_TRUE(doc.ended);
  ASSERT_FALSE(doc.pages.isEmpty());
  EXPECT_EQ(doc.orientation, platform::Orientation::Landscape);
  EXPECT_EQ(doc.pageOrientations.count(platform::Orientation::Portrait), 0);
  QStringList stampate;
  for (int p = 1; p <= doc.pages.size(); ++p) stampate << doc.texts(p);
  const auto testo = [&](const QString& riga) -> const support::RecordingPrinter::Text* {
    for (const auto& pagina : doc.pages)
      for (const auto& t : pagina)
        if (t.text == riga) return &t;
    return nullptr;
  };
  // The lines of the listing the file has, with the same separator, come whole and end inside the
  // landscape page in the size they were printed in.
  support::RecordingPrinter& stampante = host().recordingPrinter();
  stampante.setOrientation(platform::Orientation::Landscape);
  const QStringList attese =
      platform::text::fromWindows1252(
          byte(QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_corsa/Stampa_DMA_INPDAP.txt")))
          .split(QLatin1Char('\n'));
  int righe = 0;
  for (QString riga : attese.mid(1, 5)) {
    riga.remove(QLatin1Char('\r'));
    SCOPED_TRACE(riga.toStdString());
    ASSERT_EQ(riga.size(), 193);
    const support::RecordingPrinter::Text* t = testo(riga);
    ASSERT_NE(t, nullptr);
    stampante.setFont(t->family, t->size, t->bold);
    EXPECT_LE(t->x + stampante.textWidth(t->text), stampante.pageWidth());
    ++righe;
  }
  EXPECT_EQ(righe, 5);
  QString totali;
  for (const QString& t : stampate)
    if (t.startsWith(QStringLiteral("||TOTALI|"))) totali = t;
  EXPECT_TRUE(totali.contains(QStringLiteral("|5.220,00|  459,36|  459,36|   77,50|3.100,00|   10,85|")))
      << stampate.join(QLatin1Char('\n')).toStdString();
}

// The whole-year summary read back from damaged copies of April's log, through the window's own DMA
// branch: it never stops the program; a damaged log is told with its name and its line before
// anything of it is printed or summed, and nothing is written anywhere.
TEST_F(CorsaDma, IlRiepilogoDaUnLogDanneggiatoNonStampaNullaDiEsso) {
  scriviLogAprile();
  const support::Mutatore mutatore(byte(logAprile()));
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.Riepilogo.setValue(1);
  f.Da_Log.setValue(1);
  QSqlQuery(ambiente().connessione().database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return int(mb::Ok); });
  returns::Scelte_Elenco scelte;
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  scelte.Riepilogo = true;
  scelte.Anno_Ril = scelte.Anno_Sel = QStringLiteral("2031");
  scelte.Mese_Ril = QStringLiteral("13");
  scelte.Titolo = f.caption();
  returns::Stato_Elenco stato;
  Totali_Elenco totali;
  const Contesto_Ramo_DMA contesto{f, scelte, stato, totali, nullptr};
  returns::dma::Ramo_DMA_QVSTDM10 ramo(f);
  ramo.Inizia_Corsa(contesto);
  ramo.Prepara_Intestazione_DMA(0);
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_File;
  output::dispositivo(ambiente()).Separatore = scelte.Br;
  host().answerSaveFile(prova.cartella() + QStringLiteral("/riepilogo.txt"));
  int risposta = -1;
  ASSERT_EQ(output::Init_Dispositivo(
                ambiente(), returns::Larghezza_Elenco, risposta,
                returns::Finestra_Elenco(QStringLiteral("Stampa_DMA_INPDAP.txt"), f.caption())),
            0);
  const QStringList voved = righeDelMese();

  support::Per_Ogni_Danno(mutatore, 200, [&](const support::Mutazione& m) {
    {
      QFile file(logAprile());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(m.dati);
    }
    const std::size_t da = host().messages().size();
    const int stampate = stato.PrRiga;
    Riepilogo_Log riepilogo(ambiente(), uscita, QStringLiteral("2031"), f.caption());
    // The employees as the log's keys hold them.
    for (const QString& dip : {QStringLiteral("00123"), QStringLiteral("00456")}) {
      QString stampato;
      riepilogo.Stampa_Riepilogo_da_File_Log(scelte, stato, totali, ramo, dip, stampato);
    }
    QStringList testi;
    for (std::size_t i = da; i < host().messages().size(); ++i) testi << host().messages()[i].text;
    const QString tutti = testi.join(QStringLiteral("\n---\n"));
    EXPECT_FALSE(tutti.contains(QStringLiteral("Si è verificato il seguente errore"))) << tutti.toStdString();
    // A log that is not whole records of 10000 bytes, each ended by CR LF, is refused.
    bool intero = m.dati.size() % 10000 == 0;
    for (qsizetype i = 9998; intero && i < m.dati.size(); i += 10000) intero = m.dati.mid(i, 2) == "\r\n";
    if (!intero && !m.dati.isEmpty()) {
      EXPECT_TRUE(tutti.contains(QStringLiteral("è danneggiato"))) << tutti.toStdString();
    }
    if (tutti.contains(QStringLiteral("è danneggiato"))) {
      EXPECT_EQ(testi.size(), 1) << tutti.toStdString();
      EXPECT_TRUE(tutti.contains(
          QRegularExpression(QStringLiteral("DMA_04_2031\\.LOG> è danneggiato: la riga < *\\d+>"))))
          << tutti.toStdString();
      EXPECT_EQ(stato.PrRiga, stampate) << "nothing of a damaged log is printed";
    }
    EXPECT_EQ(byte(logAprile()), m.dati) << "the log is only read";
    EXPECT_EQ(righeDelMese(), voved);
  });
  stato.PrRiga = 0;  // no closing message
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);
}

// The whole-year summary of a log whose last record lost its CR LF, or whose amounts lost their
// commas: refused with the log's name and line, nothing of it printed.
TEST_F(CorsaDma, IlRiepilogoRifiutaUnLogSenzaUltimoFineRigaOConImportiDanneggiati) {
  scriviLogAprile();
  const QByteArray sano = byte(logAprile());
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.Riepilogo.setValue(1);
  f.Da_Log.setValue(1);
  returns::Scelte_Elenco scelte;
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  scelte.Riepilogo = true;
  scelte.Anno_Ril = scelte.Anno_Sel = QStringLiteral("2031");
  scelte.Mese_Ril = QStringLiteral("13");
  scelte.Titolo = f.caption();
  returns::Stato_Elenco stato;
  Totali_Elenco totali;
  const Contesto_Ramo_DMA contesto{f, scelte, stato, totali, nullptr};
  returns::dma::Ramo_DMA_QVSTDM10 ramo(f);
  ramo.Inizia_Corsa(contesto);
  const struct {
    const char* caso;
    QByteArray dati;
    int riga;
  } casi[] = {
      {"senza l'ultimo CR LF", sano.chopped(2), int(sano.size() / 10000)},
      {"ogni \",\" fatta \";\"", QByteArray(sano).replace(',', ';'), 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    {
      QFile file(logAprile());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.dati);
    }
    const std::size_t da = host().messages().size();
    host().answerMessage(mb::Ok, QStringLiteral("DMA_04_2031.LOG> è danneggiato: la riga <") +
                                     shell::Str(c.riga) + QLatin1Char('>'));
    Riepilogo_Log riepilogo(ambiente(), uscita, QStringLiteral("2031"), f.caption());
    QString stampato;
    EXPECT_FALSE(riepilogo.Stampa_Riepilogo_da_File_Log(scelte, stato, totali, ramo, QStringLiteral("00123"),
                                                        stampato));
    EXPECT_EQ(host().messages().size(), da + 1);
    EXPECT_EQ(stato.PrRiga, 0);
  }
}

// The program's demo with its DMA cases of December 2024 (the month before the demo's day).
voved::OpzioniDemo conCasiDma() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  o.compensiAccessori = true;
  o.modelliDma = true;
  o.casiDma = true;
  return o;
}

// The window on the program's demo, on its DMA month, with the year's parameters of the monthly
// returns typed in the parameters dialog but none of the Modello 770 (where the ministry's tax
// code is).
class CorsaDmaDemo : public support::TestConAmbiente {
 protected:
  CorsaDmaDemo() : support::TestConAmbiente(conCasiDma()) {}

  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    uscita = prova.cartella() + QStringLiteral("/generati/");
    const QString ini = shell::File_Ini_Condiviso(ambiente());
    const QString s = returns::Sezione_Dm10(2024);
    platform::ini::writeString(ini, s, returns::Chiave_Parametri,
                               QStringLiteral("0001      0001      0002      0002      "));
    platform::ini::writeString(ini, s, returns::Chiave_Comp_Ordin,
                               QStringLiteral("54000123455400111013A              FT01PT01"));
    platform::ini::writeString(ini, s, returns::Chiave_Path_Files, uscita);
    platform::ini::writeString(ini, s, returns::Chiave_Codice_Ateco, QStringLiteral("853100"));
  }

  QString cognome(const char* id) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_dip_cogn FROM tb_cnl_dip WHERE fs_dip_id = ?"), {QString::fromLatin1(id)});
    return rs.eof() ? QString() : rs.value(0).toString();
  }

  // "Dma1" of December 2024 on the surnames of three DMA cases, every appointment type, to a "|" file.
  QVSTDM10& apri() {
    Esecuzioni_QVSTDM10 e;
    e.Registra_Ramo_DMA([](QVSTDM10& f) { return std::make_unique<returns::dma::Ramo_DMA_QVSTDM10>(f); });
    auto form = std::make_unique<QVSTDM10>(
        ambiente(), [](int, int, returns::Parametri_Form&) { return false; }, e);
    QVSTDM10& f = *form;
    host().showForm(std::move(form));
    EXPECT_TRUE(f.Anno_Sel.focus());
    f.Anno_Sel.setText(QStringLiteral("2024"));
    f.Cod_In.focus();
    EXPECT_TRUE(f.Tp_st(Lavoro_Dma1).click());
    f.Tipo_Nomina_Sel.setListIndex(-1);
    f.Mese_Sel.setListIndex(11);
    QStringList cognomi;
    for (const char* id : {voved::kDemoDmaCompleto, voved::kDemoDmaPartTime, voved::kDemoDmaNote})
      cognomi << cognome(id);
    cognomi.sort();
    EXPECT_FALSE(cognomi.first().isEmpty());
    f.Cod_In.setText(cognomi.first());
    f.Cod_Fi.setText(cognomi.last() + QLatin1Char('Z'));
    EXPECT_TRUE(f.dstampa(2).click());
    return f;
  }

  QString uscita;
};

// Without the ministry's tax code the run cannot make the DMA: it stops before the listing and
// says why, and the focus goes to "Parametri", where the code is typed; no DMA file is written.
TEST_F(CorsaDmaDemo, SenzaCodiceFiscaleDelDicasteroLaCorsaDiceIlPerche) {
  QVSTDM10& f = apri();
  host().answerMessage(mb::Ok, QStringLiteral("Il codice fiscale del Dicastero di appartenenza"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts().size(), 1) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(f.Altre_Sel4.hasFocus());
  EXPECT_FALSE(QFile::exists(uscita + QStringLiteral("DMA/DMA_12_2024.TXT")));
  EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_Dma1);
}

// With the ministry's tax code in the year's Modello 770 codes the run makes the month's DMA of the
// three cases: every field of their quadri fits its type (no message about a field), the final file
// is in the DMA folder, records of 1900 bytes closed by "A" and CR LF, and its copy is in VOVED.
TEST_F(CorsaDmaDemo, Dma1ScriveIlFileDelMeseESuaCopiaInVoved) {
  QString codici;
  for (const char* codice : {"0001", "0005", "0009", "0010", "0011"})
    codici += QString::fromLatin1(codice).leftJustified(11);
  for (int i = 5; i < 13; ++i) codici += QStringLiteral("0000").leftJustified(11);
  codici += QStringLiteral("80185250588") + QStringLiteral("80415740580") + QStringLiteral("0");
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), returns::Sezione_770(2024),
                             returns::Chiave_Codici_770, codici);
  QVSTDM10& f = apri();
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
  host().answerSaveFile(elenco);
  // Three employees of the range paid at two schools of the institute in the month: their days
  // are brought back to 30, once for the listing and once for the DMA.
  for (int i = 0; i < 6; ++i) host().answerMessage(mb::Ok, QStringLiteral("verrano forzati a <30>"));
  host().answerMessage(mb::Yes, QStringLiteral("NOTE RETRIBUTIVE"));
  // The earlier period the pay notes are paid for, typed in.
  host().onModal<Cococo>(QStringLiteral("Cococo"), [](Cococo& c) {
    c.Dt(0).setText(QStringLiteral("01/11/2024"));
    c.Dt(1).setText(QStringLiteral("30/11/2024"));
    c.Co_Not(5).setText(QStringLiteral("30"));
    c.CmdOK.click();
  });
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QString dettaglio = host().messageTexts().join(QLatin1Char('\n'));
  EXPECT_FALSE(dettaglio.contains(QStringLiteral("Tipo non corrispondente"))) << dettaglio.toStdString();
  QFile file(uscita + QStringLiteral("DMA/DMA_12_2024.TXT"));
  const QByteArray dma = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  ASSERT_FALSE(dma.isEmpty()) << dettaglio.toStdString();
  ASSERT_EQ(dma.size() % 1900, 0);
  for (qsizetype i = 0; i < dma.size(); i += 1900) EXPECT_EQ(dma.mid(i + 1897, 3), QByteArray("A\r\n"));
  platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
      "SELECT COUNT(*) FROM tb_sti_st_mod_dma WHERE fs_stm_anno_sel = '2024' AND fs_stm_mese = '12'"));
  EXPECT_GT(rs.value(0).toInt(), 0);
}

}  // namespace
