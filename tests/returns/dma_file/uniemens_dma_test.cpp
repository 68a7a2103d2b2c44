// The DMA pass of a "UniEMens-Dma2" run: the month's employees handed to the UniEmens writer,
// whose ListaPosPA part gets the periods and pension-fund modules of each log record.

#include "returns/dma/file_definitivo_dma.h"

#include "prova_file_dma.h"
#include "returns/dma/periodi_uniemens.h"
#include "returns/monthly/elementi_xml.h"
#include "returns/monthly/scrittore_emens.h"

#include <QProcess>

namespace {

namespace mb = platform::mb;
using namespace prova_file_dma;
using namespace returns::monthly;

// The DMA branch as the run gives it to the UniEmens writer: the period writer of the DMA path.
class Ramo : public Ramo_DMA {
 public:
  explicit Ramo(platform::Host& host) : host_(host) {}
  void Scrivi_Files_DMA_Periodi_Nel_Mese(const QString& cod_dip, const QString& R_Dma,
                                         Righe_Xml& file) override {
    returns::dma::Scrivi_Files_DMA_Periodi_Nel_Mese(host_, kTitolo, 0, cod_dip, R_Dma, file);
  }

 private:
  platform::Host& host_;
};

class UniEmensDma : public FileDma {
 protected:
  Scelte_Emens scelte_emens() {
    Scelte_Emens s;
    s.Tipo_Lavoro = 4;
    s.UniEmens_Ind = true;
    s.Composizione_Denuncia = QStringLiteral("CP");
    s.Path_Files = Path_Files;
    s.Mese_Indice = 2;
    s.Anno_Sel = QStringLiteral("2012");
    s.Fase_UniEmens_Dma = 1;
    s.Istituto = kIstituto;
    s.Mittente = kDipendente;
    s.Capo_Istituto = kDipendente;
    s.Posizioni_Inps[0] = {QStringLiteral("5401234567"),
                           QStringLiteral("5400"),
                           QStringLiteral("11801"),
                           QString(),
                           QString(),
                           QString()};
    s.Codice_Ateco = QStringLiteral("852000");
    s.Tipo_Contribuzione = QStringLiteral("71");
    s.Cf_Brondal = QStringLiteral("01234567897");
    s.Cod_Fis_Scuola = kCfIstituto;
    s.Titolo = kTitolo;
    return s;
  }
};

// The INPS part of the run, with one declaration of its own, waiting for the DMA list.
void parteInps(Scrittore_Emens& w) {
  w.Imposta_Denuncia([](Scrittore_Emens&, int, const QString& dip, Righe_Xml& r) {
    r.Emens(QStringLiteral("054"), Tag_Apertura, 3);
    r.Emens(QStringLiteral("022"), Tag_Valore, 4, dip);
    r.Emens(QStringLiteral("054"), Tag_Chiusura, 3);
  });
  ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Apertura, Servizio_Tempo_Pieno, {}));
  ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Denuncia, Servizio_Tempo_Pieno, kTfr));
  ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Chiusura, Servizio_Tempo_Pieno, {}));
}

const Vocabolario_Emens& vocabolario() {
  static const Vocabolario_Emens v =
      Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  return v;
}

TEST_F(UniEmensDma, ListaPosPADelMese) {
  Scrittore_Emens w(ambiente(), vocabolario(), scelte_emens(), totali.Totali_DM10);
  parteInps(w);
  Ramo ramo(host());
  w.Imposta_Ramo_DMA(&ramo);

  logDelMese();
  apriElenco();
  host().answerMessage(mb::Ok, QStringLiteral("<00010299> Non esiste"));
  host().answerMessage(mb::Ok, QStringLiteral("superano i 31 caratteri"));
  returns::dma::Contesto_DMA c = contesto();
  c.UniEmens = &w;
  QString Z2;
  ASSERT_TRUE(returns::dma::Genera_File_Definitivo_DMA(c, Z2));

  const QString xml = Path_Files + QStringLiteral("UniEMensInd/UniEmensInd_CP_CO_03_2012.xml");
  const QByteArray byte = leggi(xml);
  ASSERT_FALSE(byte.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(xml + QStringLiteral(".tmp")));
  const qsizetype da = byte.indexOf("\t<ListaPosPA>");
  ASSERT_GT(da, 0);
  confrontaOro(QStringLiteral("ListaPosPA_03_2012.xml"), byte.mid(da));
  // Well-formed, one period element per module E0 or V1 of the log and one pension-fund element
  // per module E1, for the four employees VOVED knows.
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml});
  ASSERT_TRUE(xmllint.waitForFinished(30000));
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
  EXPECT_EQ(byte.count("<E0_PeriodoNelMese>"), 5);
  EXPECT_EQ(byte.count("<V1_PeriodoPrecedente "), 2);
  EXPECT_EQ(byte.count("<E1_FondoPensioneCompl>"), 2);
  EXPECT_EQ(byte.count("<D0_DenunciaIndividuale>"), 5);
}

// A generation that fails leaves the UniEmens file of the month where it was: not put in place.
TEST_F(UniEmensDma, GenerazioneFallitaNessunFileUniEmens) {
  const QString xml = Path_Files + QStringLiteral("UniEMensInd/UniEmensInd_CP_CO_03_2012.xml");
  {
    Scrittore_Emens w(ambiente(), vocabolario(), scelte_emens(), totali.Totali_DM10);
    parteInps(w);
    Ramo ramo(host());
    w.Imposta_Ramo_DMA(&ramo);
    scriviLog({{chiave(kTfr, "E0"),
                periodo("E0", 1, "01032012", "31032012", "31", "1000,00", "88,00", "25,00", "3,50")}});
    ASSERT_TRUE(trigger(ambiente(), QStringLiteral("rifiuta_z"), QStringLiteral("BEFORE INSERT"),
                        QStringLiteral("tb_sti_st_mod_t"), QStringLiteral("NEW.fs_stt_gru = '0016'")));
    apriElenco();
    host().answerMessage(mb::Ok, QStringLiteral("rifiutato"));
    host().answerMessage(mb::Ok, returns::dma::Messaggio_DMA_Non_Generata);
    returns::dma::Contesto_DMA c = contesto();
    c.UniEmens = &w;
    QString Z2;
    EXPECT_FALSE(returns::dma::Genera_File_Definitivo_DMA(c, Z2));
    EXPECT_FALSE(QFileInfo::exists(xml));
    // The run, stopping, removes what its writer left.
    w.Scarta_Temporanei();
  }
  EXPECT_FALSE(QFileInfo::exists(xml));
  EXPECT_FALSE(QFileInfo::exists(xml + QStringLiteral(".tmp")));
  EXPECT_FALSE(QFileInfo::exists(fileDma()));
}

}  // namespace
