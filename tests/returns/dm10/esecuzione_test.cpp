// A "DM10/M" run from the window's "&OK": the listing written to a file and the month's DM10/M file
// in the output folder; a refused check stops the run before anything is written.

#include "prova_esecuzione.h"

#include "returns/monthly/cococo.h"

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

using prova_esecuzione::EsecuzioneDm10;

TEST_F(EsecuzioneDm10, ElencoSuFileEFileDm10) {
  QVSTDM10& f = apriDm10();
  ASSERT_TRUE(f.CmdOk.enabled());
  const QString elenco = prova.cartella() + QStringLiteral("/Stampa_DM10_INPS.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  for (const auto& m : host().messages())
    if (m.text != QStringLiteral("Elaborazione terminata"))
      ADD_FAILURE() << "message: " << m.text.toStdString();

  const QString testo = leggi(elenco);
  EXPECT_TRUE(testo.contains(QStringLiteral("ROSSI"))) << testo.toStdString();
  const QStringList files = QDir(uscita + QStringLiteral("DM10")).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(files.first().startsWith(QStringLiteral("DM10_CO_03_2031"))) << files.first().toStdString();
  EXPECT_TRUE(leggi(uscita + QStringLiteral("DM10/") + files.first()).endsWith(QStringLiteral("\r\n")));
}

TEST_F(EsecuzioneDm10, CognomiRifiutatiNonScriveNulla) {
  QVSTDM10& f = apriDm10();
  f.Cod_In.setText(QStringLiteral("ROSSI"));
  f.Cod_Fi.setText(QStringLiteral("BIANCHI"));
  host().answerMessage(mb::Ok, QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_FALSE(QDir(uscita).exists());
}

TEST_F(EsecuzioneDm10, NessunDipendenteNelleSelezioni) {
  QVSTDM10& f = apriDm10();
  f.Cod_In.setText(QStringLiteral("ZZZ"));
  host().answerSaveFile(prova.cartella() + QStringLiteral("/Stampa_DM10_INPS.txt"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("ZZZ"));
  EXPECT_TRUE(QDir(uscita + QStringLiteral("DM10")).entryList(QDir::Files).isEmpty());
}

// An EMENS or UniEMens run: the listing to a file and the month's XML file of the employee, well
// formed, in the job's folder, with no temporary file left.
struct Corsa_Xml {
  int lavoro;
  bool individuale;  // "UniEMens Individuale"
  const char* cartella;
};

class EsecuzioneXml : public EsecuzioneDm10, public ::testing::WithParamInterface<Corsa_Xml> {};

TEST_P(EsecuzioneXml, ElencoEFileDelMese) {
  const auto [lavoro, individuale, nomeCartella] = GetParam();
  // The element vocabulary of the install (the program's folder is set when the window opens).
  const QDir programma(prova.cartella() + QStringLiteral("/installazione"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"),
                          programma.filePath(QStringLiteral("Elementi.txt"))));
  // His service of the whole month.
  esegui(
      "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
      "fs_triv_istl_k, "
      "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, fi_triv_sgg, "
      "fdc_triv_ore, "
      "fdc_triv_sore, fs_triv_liv_id, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, "
      "fdc_triv_t_iis) "
      "VALUES (9900001, '990001', '2031', '03', 'PGIC81200X', '9901', '0001', 'R', '2031-03-01', "
      "'2031-03-31', 31, "
      "31, 18, 18, 'D1', 'PGIC81200X', 1500, 45, 125, 3.75)");
  QVSTDM10& f = apriDm10(lavoro);
  f.Cf_Brondal = QStringLiteral("01234567897");
  if (lavoro == Lavoro_UniEmens) f.UniEmens_Ind.setValue(individuale);
  ASSERT_TRUE(f.CmdOk.enabled());
  const QString elenco = prova.cartella() + QStringLiteral("/elenco.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  for (const auto& m : host().messages())
    if (m.text != QStringLiteral("Elaborazione terminata"))
      ADD_FAILURE() << "message: " << m.text.toStdString();
  EXPECT_TRUE(leggi(elenco).contains(QStringLiteral("ROSSI")));
  const QDir cartella(uscita + QString::fromLatin1(nomeCartella));
  const QStringList xml = cartella.entryList({QStringLiteral("*.xml")}, QDir::Files);
  ASSERT_EQ(xml.size(), 1) << tutti(uscita).toStdString();
  EXPECT_TRUE(xml.first().endsWith(QStringLiteral("CO_03_2031.xml"))) << xml.first().toStdString();
  EXPECT_TRUE(benFormato(cartella.filePath(xml.first())));
  EXPECT_TRUE(leggi(cartella.filePath(xml.first())).contains(QStringLiteral("RSSMRA70A01G478X")));
  EXPECT_TRUE(cartella.entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lavori, EsecuzioneXml,
                         ::testing::Values(Corsa_Xml{Lavoro_Emens, false, "EMENS"},
                                           Corsa_Xml{Lavoro_UniEmens, false, "UniEMens"},
                                           Corsa_Xml{Lavoro_UniEmens, true, "UniEMensInd"}));

// Without the element vocabulary of the install an XML run stops before the listing's device:
// told, the focus on the job, no file written.
TEST_F(EsecuzioneDm10, CorsaXmlSenzaVocabolarioNonScriveNulla) {
  QVSTDM10& f = apriDm10(Lavoro_Emens);
  f.Cf_Brondal = QStringLiteral("01234567897");
  host().answerMessage(mb::Ok, QStringLiteral("Non esiste il file delle voci UniEmens"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(f.Tp_st(1).hasFocus());
  EXPECT_EQ(tutti(uscita), QString());
}

// A collaborator of the month in a UniEmens run: the dialog of his contract data opens before his
// return with what his listing line worked out (the INPS code, the month's dates), and his return
// is written with what the person confirmed.
TEST_F(EsecuzioneDm10, IlCollaboratoreConfermatoNelDialogoPrimaDellaDenuncia) {
  copiaElementi();
  esegui(
      "INSERT OR REPLACE INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fs_dip_cod_fisc) "
      "VALUES "
      "('990002', 'BIANCHI', 'GIULIA', 'F', 'BNCGLI80A41G478X')");
  esegui(
      "INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, "
      "fi_rst_g_inps, fi_rst_s_inps) VALUES ('990002', '2031', '03', 'PGIC81200X', '9901', 0, 0)");
  esegui(
      "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
      "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, fdc_rtir_rit_dip, "
      "fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES ('990002', '2031', "
      "'03', "
      "'PGIC81200X', '9901', '0016', 1000, 8, 16, 80, 160, 0, 0, '2031')");
  QStringList mostrati;
  host().onModal<Cococo>(QStringLiteral("Cococo"), [&](Cococo& c) {
    mostrati << c.Nome_Coll.caption() + QLatin1Char('|') + c.Co_Not(0).text() + c.Co_Not(1).text() +
                    QLatin1Char('|') + c.Dt(0).text() + QLatin1Char('|') + c.Dt(1).text();
    // Another kind of contract, and the other insurance the rate asks for.
    c.Co_Not(0).setText(QStringLiteral("02"));
    c.Co_Not(3).setText(QStringLiteral("011"));
    c.CmdOK.click();
  });
  servizioDelMese();
  QVSTDM10& f = apriDm10(Lavoro_UniEmens);
  f.Cf_Brondal = QStringLiteral("01234567897");
  f.UniEmens_Ind.setValue(false);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(mostrati.size(), 1) << tutti(uscita).toStdString();
  EXPECT_TRUE(mostrati.first().startsWith(QStringLiteral("990002"))) << mostrati.first().toStdString();
  EXPECT_TRUE(mostrati.first().endsWith(QStringLiteral("|1105|01/03/2031|31/03/2031")))
      << mostrati.first().toStdString();
  QString collaboratori;
  const QDir cartella(uscita + QStringLiteral("UniEMens"));
  for (const QString& nome : cartella.entryList({QStringLiteral("*.xml")}, QDir::Files))
    if (leggi(cartella.filePath(nome)).contains(QStringLiteral("BNCGLI80A41G478X")))
      collaboratori = leggi(cartella.filePath(nome));
  ASSERT_FALSE(collaboratori.isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(
      benFormato(cartella.filePath(cartella.entryList({QStringLiteral("*.xml")}, QDir::Files).first())));
  EXPECT_TRUE(collaboratori.contains(QStringLiteral("2031-03-01"))) << collaboratori.toStdString();
  EXPECT_TRUE(collaboratori.contains(QStringLiteral("2031-03-31"))) << collaboratori.toStdString();
  EXPECT_TRUE(collaboratori.contains(QStringLiteral("<TipoRapporto>02</TipoRapporto>")))
      << collaboratori.toStdString();
  EXPECT_TRUE(collaboratori.contains(QStringLiteral("<Aliquota>2400</Aliquota>")))
      << collaboratori.toStdString();
}

// A whole-year EMENS summary: no monthly XML file, the employee's line in the year's summary file,
// which a second summary writes anew.
TEST_F(EsecuzioneDm10, RiepilogoEmensScriveIlFileDellAnno) {
  const QDir programma(prova.cartella() + QStringLiteral("/installazione"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"),
                          programma.filePath(QStringLiteral("Elementi.txt"))));
  QVSTDM10& f = apriDm10(Lavoro_Emens);
  f.Cf_Brondal = QStringLiteral("01234567897");
  f.Riepilogo.setValue(true);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  for (const auto& m : host().messages())
    if (m.text != QStringLiteral("Elaborazione terminata"))
      ADD_FAILURE() << "message: " << m.text.toStdString();
  EXPECT_TRUE(
      QDir(uscita + QStringLiteral("EMENS")).entryList({QStringLiteral("*.xml")}, QDir::Files).isEmpty());
  const QString riepilogo = leggi(uscita + QStringLiteral("EMENS/RIEPIL_EMENS_2031.txt"));
  EXPECT_TRUE(riepilogo.contains(QStringLiteral("990001")))
      << tutti(uscita).toStdString() << riepilogo.toStdString();

  // A second summary starts the year's file anew.
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco2.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(leggi(uscita + QStringLiteral("EMENS/RIEPIL_EMENS_2031.txt")).toStdString(),
            riepilogo.toStdString());
}

// The questions of an XML run: a No to "Servizi da Utente" or to "Elimina Denuncia" stops it before
// anything is written, the focus on the box.
class DomandaXml : public EsecuzioneDm10,
                   public ::testing::WithParamInterface<std::pair<bool, const char*>> {};

TEST_P(DomandaXml, RifiutataNonScriveNulla) {
  const auto [elimina, domanda] = GetParam();
  const QDir programma(prova.cartella() + QStringLiteral("/installazione"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"),
                          programma.filePath(QStringLiteral("Elementi.txt"))));
  QVSTDM10& f = apriDm10(Lavoro_UniEmens);
  f.Cf_Brondal = QStringLiteral("01234567897");
  platform::CheckBox& casella = elimina ? f.Elimina : f.Serv_Utente;
  casella.setValue(true);
  const std::size_t prima = host().messages().size();
  host().answerMessage(mb::No, QString::fromLatin1(domanda));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), prima + 1);
  EXPECT_TRUE(casella.hasFocus());
  EXPECT_EQ(tutti(uscita), QString());
}

INSTANTIATE_TEST_SUITE_P(Domande, DomandaXml,
                         ::testing::Values(std::pair<bool, const char*>{false, "Servizi da Utente"},
                                           std::pair<bool, const char*>{true, "ELIMINA DENUNCIA"}));

}  // namespace
