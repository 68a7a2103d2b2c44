// Paths of a whole run from the window's "&OK" that only the writers' own tests reached before: the
// questions answered Yes, a collaborator's return, the second INPS position's files, and a file the
// person gives up writing in the middle of the scan.

#include "prova_esecuzione.h"
#include "returns/monthly/cococo.h"

#include "support/disco_pieno.h"

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

using prova_esecuzione::EsecuzioneDm10;

class CorsaCompleta : public EsecuzioneDm10 {
 protected:
  QVSTDM10& apriXml(int lavoro = Lavoro_UniEmens) {
    copiaElementi();
    servizioDelMese();
    QVSTDM10& f = apriDm10(lavoro);
    f.Cf_Brondal = QStringLiteral("01234567897");
    return f;
  }
  // The XML files of a folder of the output, by name.
  QStringList xml(const char* cartella) {
    return QDir(uscita + QString::fromLatin1(cartella)).entryList({QStringLiteral("*.xml")}, QDir::Files);
  }
  QString testoXml(const char* cartella, const QString& nome) {
    return leggi(uscita + QString::fromLatin1(cartella) + QLatin1Char('/') + nome);
  }
};

// "Elimina Denuncia" and "Servizi da Utente" confirmed: the run goes on and writes the month's file;
// a deletion marks the employee's return for deletion.
struct Caso_Domanda {
  const char* nome;
  bool elimina;
  const char* domanda;
  bool marcata;      // the return carries Elimina="S"
  const char* file;  // where the month's file goes
};

class DomandaConfermata : public CorsaCompleta, public ::testing::WithParamInterface<Caso_Domanda> {};

TEST_P(DomandaConfermata, LaCorsaScriveIlFile) {
  const Caso_Domanda& c = GetParam();
  QVSTDM10& f = apriXml();
  f.UniEmens_Ind.setValue(false);
  (c.elimina ? f.Elimina : f.Serv_Utente).setValue(true);
  host().answerMessage(mb::Yes, QString::fromLatin1(c.domanda));
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  // A deletion is chosen employee by employee.
  if (c.elimina)
    host().answerMessage(mb::Yes, QStringLiteral("del Dipendente ROSSI MARIO soddisfa le selezioni"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  const QStringList file = fileXml(uscita);
  ASSERT_EQ(file.size(), 1) << tutti(uscita).toStdString();
  EXPECT_TRUE(file.first().endsWith(QString::fromLatin1(c.file))) << file.first().toStdString();
  EXPECT_TRUE(benFormato(file.first()));
  const QString testo = leggi(file.first());
  EXPECT_TRUE(testo.contains(QStringLiteral("RSSMRA70A01G478X")));
  EXPECT_EQ(testo.contains(QStringLiteral("Elimina=\"S\"")), c.marcata) << testo.toStdString();
  EXPECT_TRUE(tutti(uscita).indexOf(QStringLiteral(".tmp")) < 0) << tutti(uscita).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Domande, DomandaConfermata,
                         ::testing::Values(Caso_Domanda{"ServiziDaUtente", false, "Servizi da Utente", false,
                                                        "/UniEMens/EMENS_CO_03_2031.xml"},
                                           Caso_Domanda{"EliminaDenuncia", true, "ELIMINA DENUNCIA", true,
                                                        "/UniEMens/EMENS_CO_03_2031.xml"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The XML file the person gives up when the disk fills in the middle of the scan: the run stops,
// says which file was not written, leaves neither the file nor its temporary, and does not say it
// ended.
TEST_F(CorsaCompleta, FileAbbandonatoAMetaNonLasciaNulla) {
  secondaDipendente();
  servizioSecondaDipendente();
  QVSTDM10& f = apriXml();
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato scritto. Elaborazione interrotta."));
  {
    support::DiscoPieno pieno(3000);
    ASSERT_TRUE(f.CmdOk.click());
  }
  for (const auto& m : host().messages()) EXPECT_NE(m.text, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(xml("UniEMens").isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(
      QDir(uscita + QStringLiteral("UniEMens")).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty())
      << tutti(uscita).toStdString();
  // The window is ready for the next run.
  EXPECT_TRUE(f.CmdOk.enabled());
}

// The same file given up while the first employee's return is closed: no further row is read, so the
// second employee's piloted question is never asked.
TEST_F(CorsaCompleta, DopoLaRinunciaNonSiLeggonoAltreRighe) {
  secondaDipendente();
  servizioSecondaDipendente();
  QVSTDM10& f = apriXml();
  f.Pilota.setValue(1);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Yes, QStringLiteral("del Dipendente NERI ANNA soddisfa le selezioni"));
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato scritto. Elaborazione interrotta."));
  {
    support::DiscoPieno pieno(3000);
    ASSERT_TRUE(f.CmdOk.click());
  }
  for (const auto& m : host().messages()) {
    EXPECT_FALSE(m.text.contains(QStringLiteral("ROSSI"))) << m.text.toStdString();
    EXPECT_NE(m.text, QStringLiteral("Elaborazione terminata"));
  }
  EXPECT_FALSE(leggi(prova.cartella() + QStringLiteral("/elenco.txt")).contains(QStringLiteral("ROSSI")));
  EXPECT_TRUE(f.CmdOk.enabled());
}

// An accessory position in the year's parameters and a payment without INPS days and weeks: the run
// writes the second position's file beside the ordinary one.
class SecondaPosizione : public CorsaCompleta {
 protected:
  void SetUp() override {
    CorsaCompleta::SetUp();
    scrivi(returns::Sezione_Dm10(2031), returns::Chiave_Comp_Acces,
           QStringLiteral("9876543210550270102CA98765432109876A002    "));
    esegui(
        "INSERT OR REPLACE INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, "
        "fs_dip_cod_fisc) "
        "VALUES ('000789', 'BIANCHI', 'CARLA', 'F', 'BNCCRL75A41G478K')");
    esegui(
        "INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
        "fs_rst_strl_id, "
        "fi_rst_g_inps, fi_rst_s_inps) VALUES ('000789', '2031', '03', 'PGIC81200X', '9901', 0, 0)");
    esegui(
        "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
        "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, "
        "fdc_rtir_rit_dip, "
        "fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES ('000789', '2031', "
        "'03', "
        "'PGIC81200X', '9901', '0002', 400, 9, 24, 36, 96, 0, 0, '2031')");
  }
};

TEST_F(SecondaPosizione, Dm10ScriveIFileDelleDuePosizioni) {
  QVSTDM10& f = apriDm10();
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().messages().size(), 1u) << host().messages().front().text.toStdString();
  const QDir cartella(uscita + QStringLiteral("DM10"));
  ASSERT_EQ(cartella.entryList(QDir::Files),
            (QStringList{QStringLiteral("DM10_CA_03_2031.TXT"), QStringLiteral("DM10_CO_03_2031.TXT")}))
      << tutti(uscita).toStdString();
  const QString ca = leggi(cartella.filePath(QStringLiteral("DM10_CA_03_2031.TXT")));
  const QString co = leggi(cartella.filePath(QStringLiteral("DM10_CO_03_2031.TXT")));
  // Each position's file carries its own registration number and only its own pay.
  EXPECT_TRUE(ca.contains(QStringLiteral("9876543210"))) << ca.toStdString();
  EXPECT_FALSE(ca.contains(QStringLiteral("1234567890"))) << ca.toStdString();
  EXPECT_TRUE(co.contains(QStringLiteral("1234567890"))) << co.toStdString();
  EXPECT_FALSE(co.contains(QStringLiteral("9876543210"))) << co.toStdString();
  for (const QString& file : {ca, co}) {
    EXPECT_TRUE(file.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ((file.size() - 2) % 120, 0);
  }
}

TEST_F(SecondaPosizione, UniEmensScriveIlFileDellaSecondaPosizione) {
  QVSTDM10& f = apriXml();
  f.UniEmens_Ind.setValue(false);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  const QStringList file = xml("UniEMens");
  ASSERT_EQ(file,
            (QStringList{QStringLiteral("EMENS_CA_03_2031.xml"), QStringLiteral("EMENS_CO_03_2031.xml")}))
      << tutti(uscita).toStdString();
  // Her accessory pay is declared under the second position only.
  EXPECT_TRUE(testoXml("UniEMens", file.at(0)).contains(QStringLiteral("BNCCRL75A41G478K")));
  EXPECT_FALSE(testoXml("UniEMens", file.at(1)).contains(QStringLiteral("BNCCRL75A41G478K")));
  for (const QString& nome : file)
    EXPECT_TRUE(benFormato(uscita + QStringLiteral("UniEMens/") + nome)) << nome.toStdString();
}

// A collaborator paid in the month (withholding 0016, no INPS days): the run
// declares him in the collaborators' own file, apart from the employees'.
TEST_F(CorsaCompleta, CollaboratoreDichiaratoNelFile) {
  esegui(
      "INSERT OR REPLACE INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fs_dip_cod_fisc) "
      "VALUES ('000321', 'GIALLI', 'PAOLO', 'M', 'GLLPLA58A01G478T')");
  esegui(
      "INSERT OR REPLACE INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) VALUES "
      "('0016', '0', 'INPS COLLABORATORI')");
  esegui(
      "INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, "
      "fi_rst_g_inps, fi_rst_s_inps) VALUES ('000321', '2031', '03', 'PGIC81200X', '9901', 0, 0)");
  esegui(
      "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
      "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, fdc_rtir_rit_dip, "
      "fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES ('000321', '2031', "
      "'03', "
      "'PGIC81200X', '9901', '0016', 2000, 8, 16, 160, 320, 0, 0, '2031')");
  QVSTDM10& f = apriXml();
  f.UniEmens_Ind.setValue(false);
  // His contract data confirmed, with the other insurance his rate asks for.
  host().onModal<Cococo>(QStringLiteral("Cococo"), [](Cococo& c) {
    c.Co_Not(3).setText(QStringLiteral("011"));
    c.CmdOK.click();
  });
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  // The collaborators have a file of their own; the employees' file does not hold him.
  ASSERT_EQ(xml("UniEMens"),
            (QStringList{QStringLiteral("EMENS_CE_03_2031.xml"), QStringLiteral("EMENS_CO_03_2031.xml")}))
      << tutti(uscita).toStdString();
  const QString ce = testoXml("UniEMens", QStringLiteral("EMENS_CE_03_2031.xml"));
  const QString co = testoXml("UniEMens", QStringLiteral("EMENS_CO_03_2031.xml"));
  EXPECT_TRUE(benFormato(uscita + QStringLiteral("UniEMens/EMENS_CE_03_2031.xml")));
  EXPECT_TRUE(ce.contains(QStringLiteral("GLLPLA58A01G478T"))) << ce.toStdString();
  EXPECT_FALSE(ce.contains(QStringLiteral("RSSMRA70A01G478X")));
  EXPECT_FALSE(co.contains(QStringLiteral("GLLPLA58A01G478T")));
  EXPECT_TRUE(co.contains(QStringLiteral("RSSMRA70A01G478X")));
}

}  // namespace

namespace {

// Names and the institute's type with letters outside ASCII, through a whole UniEmens run: an
// accented vowel of Italian, other letters with diacritics, characters of no letter. Every file the
// run writes, the individual ones too, holds plain ASCII: the vowel with "&apos;", the other letters
// plain, the rest left out.
TEST_F(CorsaCompleta, NomiConLettereFuoriAsciiNeiFileSoloAscii) {
  secondaDipendente();
  servizioSecondaDipendente();
  esegui("UPDATE tb_cnl_dip SET fs_dip_cogn = 'ÌSOLA', fs_dip_nome = 'NICOLÒ' WHERE fs_dip_id = '990001'");
  esegui("UPDATE tb_cnl_dip SET fs_dip_cogn = 'MÜLLER FRANÇOIS', fs_dip_nome = 'NIÑO°€ ÅSA' WHERE fs_dip_id = "
         "'000456'");
  esegui("UPDATE tb_usr_user SET fs_user_tipo = 'Scuola & Liceo Ì' WHERE fs_user_id = '0001'");
  QVSTDM10& f = apriXml();
  f.UniEmens_Ind.setValue(true);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  const QStringList file = fileXml(uscita);
  ASSERT_FALSE(file.isEmpty()) << tutti(uscita).toStdString();
  QByteArray tuttiIByte;
  for (const QString& nome : file) {
    SCOPED_TRACE(nome.toStdString());
    const QByteArray b = byte(nome);
    for (qsizetype i = 0; i < b.size(); ++i)
      ASSERT_LT(static_cast<unsigned char>(b.at(i)), 0x80) << "al byte " << i;
    EXPECT_TRUE(benFormato(nome));
    tuttiIByte += b;
  }
  for (const char* atteso : {"I&apos;SOLA", "NICOLO&apos;", "MULLER FRANCOIS", "NINO ASA",
                             "SCUOLA &amp; LICEO I&apos;"})
    EXPECT_TRUE(tuttiIByte.contains(atteso)) << atteso;
}

}  // namespace
