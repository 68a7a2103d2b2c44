// The DMA summary of the year read back from the monthly logs, through a test DMA branch that
// records what it is asked and prints one line per record.

#include "returns/monthly/riepilogo_log.h"

#include "platform/text/codec.h"
#include "returns/elenco/prova_elenco.h"

#include <QStringList>

namespace {
namespace riepilogo_log_test {

using namespace returns::monthly;

// Prints "<dip> <row> <record>" for each record; sums 1 per record into column 1 of its row.
class RamoProva : public Ramo_DMA {
 public:
  RamoProva(platform::Ambiente& a, const returns::Scelte_Elenco& s, returns::Stato_Elenco& e)
      : ambiente(a), scelte(s), elenco(e) {}
  void Scrivi_Files_DMA_Periodi_Nel_Mese(const QString&, const QString&, Righe_Xml&) override {}
  void Trova_Puntatore(int& riga, const QString& record, const QString& struttura, QString& anno) override {
    riga = record.startsWith(QLatin1String("V1")) ? 1 : 0;
    anno = QStringLiteral("2023");
    strutture << struttura;
  }
  void Somma_Su_Progressivi(const QString&, int riga, const QString&, Tabella_Totali_DM10& t) override {
    t[static_cast<std::size_t>(riga)][1] += 1;
  }
  void Prepara_Record_C_Quadro_D0_DMA(const QString& dip, QString& record) override {
    record = QStringLiteral("D0") + dip + QLatin1Char(':');
  }
  void Stampa_Righe_DMA(const QString& dip, const QString& record, int riga, const QString&) override {
    QString r = scelte.Br + dip + QLatin1Char(' ') + QString::number(riga) + QLatin1Char(' ') + record;
    returns::Stampa_Riga(ambiente, scelte, elenco, r);
  }
  void Prepara_Riga_Totali_da_DMA(const QString& dip, QString& riga, Tabella_Totali_DM10& t) override {
    riga += QStringLiteral("TOTALI %1 E0=%2 V1=%3").arg(dip).arg(t[0][1]).arg(t[1][1]);
  }
  // As the DMA log makes its keys: at most five characters, cutting leading zeros only.
  QString Id_Nel_Log(const QString& dip) const override {
    if (!chiaviCorte || dip.size() <= 5) return dip;
    return dip.left(dip.size() - 5).count(QLatin1Char('0')) == dip.size() - 5 ? dip.right(5) : QString();
  }
  bool chiaviCorte = false;
  platform::Ambiente& ambiente;
  const returns::Scelte_Elenco& scelte;
  returns::Stato_Elenco& elenco;
  QStringList strutture;
};

class RiepilogoLog : public prova_elenco::TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
    scelte.Riepilogo = true;
    scelte.Mese_Ril = QStringLiteral("13");
    uscita = cartella(QStringLiteral("export"));
  }
  // A log of month `mese` with `righe`, each padded as the log keeps it.
  void log(int mese, const QStringList& righe) {
    const QString percorso = File_Log_Dma(uscita, mese, QStringLiteral("2024"));
    QString nativo = percorso;
    nativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir().mkpath(QFileInfo(nativo).absolutePath());
    QFile f(nativo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& r : righe) f.write(platform::text::toWindows1252(r.leftJustified(60)) + "\r\n");
  }
  QStringList esegui(const QStringList& dipendenti, bool chiaviCorte = false) {
    const QString percorso = cartella(QStringLiteral("out")) + QStringLiteral("Stampa_DMA_INPDAP.txt");
    apri(output::Dispositivo_File, percorso);
    returns::PreparaIntestazione(ambiente(), scelte, stato);
    RamoProva ramo(ambiente(), scelte, stato);
    ramo.chiaviCorte = chiaviCorte;
    Riepilogo_Log riepilogo(ambiente(), uscita, QStringLiteral("2024"), prova_elenco::kTitolo);
    for (const QString& d : dipendenti) {
      riepilogo.Stampa_Riepilogo_da_File_Log(scelte, stato, totali, ramo, d, stampato);
      ultimi << stampato;
    }
    strutture = ramo.strutture;
    const int listati = stato.PrRiga;
    stato.PrRiga = 0;  // no closing message here
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    stato.PrRiga = listati;
    QStringList righe = QString::fromLatin1(leggiFile(percorso)).split(QStringLiteral("\r\n"));
    righe.removeFirst();
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    righe.removeAll(stato.Righe_Intestazione[5]);
    for (QString& r : righe) r = r.trimmed();
    return righe;
  }

  QString uscita;
  Totali_Elenco totali;
  QString stampato = QStringLiteral("prima");
  QStringList ultimi;
  QStringList strutture;
};

TEST_F(RiepilogoLog, MesiMancantiPiuDipendentiERigaSenzaStella) {
  log(1, {QStringLiteral("000123_9901   =E0AAA*"), QStringLiteral("000456_9901   =E0BBB*"),
          QStringLiteral("000123_9902   =V1CCC*")});
  log(3, {QStringLiteral("000123_9901   =E0DDD")});  // no "*": the whole line (its blanks too)
  // February and the other months have no log: passed over without a word.
  EXPECT_EQ(
      esegui({QStringLiteral("000123"), QStringLiteral("000456")}),
      (QStringList{"|000123 0 D0000123:E0AAA", "|000123 1 D0000123:V1CCC", "|000123 0 D0000123:E0DDD",
                   "|TOTALI 000123 E0=2 V1=1", "|000456 0 D0000456:E0BBB", "|TOTALI 000456 E0=1 V1=0"}));
  EXPECT_EQ(strutture, (QStringList{"9901", "9902", "9901", "9901"}));
  EXPECT_EQ(stato.PrRiga, 4);
  EXPECT_EQ(ultimi, (QStringList{"000123", "000456"}));
  // The totals start from zero for the next employee and are clear at the end.
  EXPECT_EQ(totali.Totali_DM10[0][1], 0);
  EXPECT_TRUE(host().messageTexts().isEmpty());
}

TEST_F(RiepilogoLog, UnIdDiSeiCifreSiTrovaConLaChiaveDelLog) {
  // The log keys hold five characters: "00123" is the row's "000123", "12345" no row's "112345".
  log(1, {QStringLiteral("00123__9901_E0=E0AAA*"), QStringLiteral("12345__9901_E0=E0BBB*")});
  log(2, {QStringLiteral("00123__9902_V1=V1CCC*")});
  EXPECT_EQ(
      esegui({QStringLiteral("000123"), QStringLiteral("112345")}, true),
      (QStringList{"|000123 0 D0000123:E0AAA", "|000123 1 D0000123:V1CCC", "|TOTALI 000123 E0=1 V1=1"}));
  EXPECT_EQ(ultimi, (QStringList{"000123", "000123"}));
  EXPECT_EQ(stato.PrRiga, 2);
}

TEST_F(RiepilogoLog, UnDipendenteSenzaRecordNonStampaNulla) {
  log(5, {QStringLiteral("000123_9901   =E0AAA*")});
  EXPECT_EQ(esegui({QStringLiteral("000999"), QStringLiteral("000999")}), QStringList{});
  EXPECT_EQ(ultimi, (QStringList{"prima", "prima"}));
  EXPECT_EQ(stato.PrRiga, 0);
}

TEST_F(RiepilogoLog, UnLogVuotoSiDiceUnaVolta) {
  log(2, {});
  log(4, {QStringLiteral("000123_9901   =E0AAA*")});
  host().answerMessage(platform::mb::Ok, QStringLiteral("Non esiste il file delle retribuzioni <"));
  EXPECT_EQ(esegui({QStringLiteral("000123"), QStringLiteral("000456")}).size(), 2);
  EXPECT_TRUE(
      host().messages().front().text.endsWith(QStringLiteral("DMA_02_2024.LOG>. Impossibile proseguire")));
}

// A log the drive refuses (a folder stands in its place): the person is offered "Riprova" and
// "Annulla"; a retry that fails again asks again, and giving up ends the summary with nothing printed.
TEST_F(RiepilogoLog, UnLogIlleggibileAnnullatoFermaIlRiepilogo) {
  log(4, {QStringLiteral("000123_9901   =E0AAA*")});
  QString nativo = File_Log_Dma(uscita, 2, QStringLiteral("2024"));
  nativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
  ASSERT_TRUE(QDir().mkpath(nativo));
  host().answerMessage(platform::mb::Retry, QStringLiteral("DMA_02_2024.LOG"));
  host().answerMessage(platform::mb::Cancel, QStringLiteral("DMA_02_2024.LOG"));
  RamoProva ramo(ambiente(), scelte, stato);
  Riepilogo_Log riepilogo(ambiente(), uscita, QStringLiteral("2024"), prova_elenco::kTitolo);
  for (int volta = 0; volta < 2; ++volta)
    EXPECT_FALSE(riepilogo.Stampa_Riepilogo_da_File_Log(scelte, stato, totali, ramo, QStringLiteral("000123"),
                                                        stampato));
  EXPECT_EQ(stato.PrRiga, 0);
  EXPECT_EQ(stampato, QStringLiteral("prima"));
  EXPECT_TRUE(ramo.strutture.isEmpty());
  ASSERT_EQ(host().messages().size(), 2u) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  for (const auto& m : host().messages()) {
    EXPECT_TRUE(m.text.contains(QStringLiteral("DMA_02_2024.LOG"))) << m.text.toStdString();
    EXPECT_EQ(m.title, prova_elenco::kTitolo);
    EXPECT_EQ(m.style, platform::mb::RetryCancel | platform::mb::Information);
  }
}

}  // namespace riepilogo_log_test
}  // namespace
