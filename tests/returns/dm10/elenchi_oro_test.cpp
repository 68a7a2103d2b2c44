// Whole listings of a run from the window's "&OK", byte for byte against golden files: the preview of
// each job, the listing files with "|" and with TAB, and the XML of an individual UniEMens run.

#include "prova_esecuzione.h"

#include "output/frm_video.h"

#include <QProcess>

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

using prova_esecuzione::EsecuzioneDm10;

struct Caso_Elenco {
  const char* nome;
  int lavoro;
  bool individuale;  // "UniEMens Individuale"
  bool intero_anno;  // "Riepilogo Intero Anno"
  int direzione;     // 1 the preview, 2 a file
  const char* separatore;
  const char* oro;
};

class ElencoOro : public EsecuzioneDm10, public ::testing::WithParamInterface<Caso_Elenco> {
 protected:
  // The records of the preview the run left open, as its file held them.
  QByteArray anteprima() {
    for (platform::Form* form : host().openForms())
      if (auto* video = dynamic_cast<output::FrmVideo*>(form)) {
        QByteArray byte;
        for (int p = 1; p <= video->Numero_Pagine(); ++p)
          for (const QString& record : video->Righe_Pagina(p)) byte += platform::text::toWindows1252(record);
        return byte;
      }
    return "<nessuna anteprima>";
  }
};

TEST_P(ElencoOro, TheListingIsTheGoldenOne) {
  const Caso_Elenco& c = GetParam();
  secondaDipendente();
  const QString video = impostaTempVideo();
  if (c.lavoro != Lavoro_DM10) {
    copiaElementi();
    servizioDelMese();
    servizioSecondaDipendente();
  }
  QVSTDM10& f = apriDm10(c.lavoro);
  f.Cf_Brondal = QStringLiteral("01234567897");
  if (c.lavoro == Lavoro_UniEmens) f.UniEmens_Ind.setValue(c.individuale);
  f.Riepilogo.setValue(c.intero_anno);
  ASSERT_TRUE(f.dstampa(c.direzione).click());
  if (c.direzione == 2) {
    ASSERT_TRUE(f.Sep_Campo.focus());
    f.Sep_Campo.setText(QString::fromLatin1(c.separatore));
    ASSERT_TRUE(f.Cod_In.focus());
  }
  const QString elenco = prova.cartella() + QStringLiteral("/elenco.txt");
  if (c.direzione == 2) {
    host().answerSaveFile(elenco);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  }
  ASSERT_TRUE(f.CmdOk.click());

  const QByteArray scritti = c.direzione == 1 ? anteprima() : byte(elenco);
  EXPECT_FALSE(QFile::exists(video));
  confrontaOro(QString::fromLatin1(c.oro), scritti);
  if (c.direzione == 1) {
    // Fixed records of the listing's 140 characters, without line ends.
    EXPECT_EQ(scritti.size() % 140, 0);
    EXPECT_FALSE(scritti.contains('\n'));
    EXPECT_TRUE(scritti.contains("Foglio n. 0001"));
  } else {
    // Every line of the listing keeps its 140 columns, whatever the separator.
    const QList<QByteArray> righe = scritti.split('\n');
    for (const QByteArray& riga : righe)
      if (!riga.isEmpty()) {
        EXPECT_EQ(riga.chopped(1).size(), 140) << riga.toStdString();
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Elenchi, ElencoOro,
    ::testing::Values(
        Caso_Elenco{"Dm10Video", Lavoro_DM10, false, false, 1, "124", "elenco_dm10_video.txt"},
        Caso_Elenco{"EmensVideo", Lavoro_Emens, false, false, 1, "124", "elenco_emens_video.txt"},
        Caso_Elenco{"UniEmensIndividualeVideo", Lavoro_UniEmens, true, false, 1, "124",
                    "elenco_uniemens_individuale_video.txt"},
        Caso_Elenco{"RiepilogoEmensVideo", Lavoro_Emens, false, true, 1, "124", "elenco_riepilogo_emens_video.txt"},
        Caso_Elenco{"Dm10FileBarra", Lavoro_DM10, false, false, 2, "124", "elenco_dm10_barra.txt"},
        Caso_Elenco{"Dm10FileTab", Lavoro_DM10, false, false, 2, "9", "elenco_dm10_tab.txt"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// An individual UniEMens run end to end: the XML file of the month is the golden one.
TEST_F(EsecuzioneDm10, UniEmensIndividualeXmlOro) {
  secondaDipendente();
  copiaElementi();
  servizioDelMese();
  servizioSecondaDipendente();
  QVSTDM10& f = apriDm10(Lavoro_UniEmens);
  f.Cf_Brondal = QStringLiteral("01234567897");
  f.UniEmens_Ind.setValue(true);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QDir cartella(uscita + QStringLiteral("UniEMensInd"));
  const QStringList xml = cartella.entryList({QStringLiteral("*.xml")}, QDir::Files);
  ASSERT_EQ(xml.size(), 1) << tutti(uscita).toStdString();
  EXPECT_TRUE(benFormato(cartella.filePath(xml.first())));
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), cartella.filePath(xml.first())});
  ASSERT_TRUE(xmllint.waitForFinished(60000));
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
  confrontaOro(QStringLiteral("uniemens_individuale.xml"), byte(cartella.filePath(xml.first())));
}

}  // namespace
