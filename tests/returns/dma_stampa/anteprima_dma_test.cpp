// The control listing of a generated month on the preview: every record of the preview as long as
// the widest line of the sheet, each line whole.

#include "../dma_file/prova_file_dma.h"
#include "output/dispositivo.h"
#include "prova_stampa.h"
#include "returns/dma/file_definitivo_dma.h"
#include "returns/dma/fogli_dma.h"
#include "returns/monthly/totali_elenco.h"

namespace {

namespace mb = platform::mb;
using namespace prova_file_dma;

class AnteprimaDma : public FileDma {};

TEST_F(AnteprimaDma, ElencoDelMeseInAnteprima) {
  logDelMese();
  apriElenco(output::Dispositivo_Video);
  host().answerMessage(mb::Ok, QStringLiteral("<00010299> Non esiste"));
  host().answerMessage(mb::Ok, QStringLiteral("superano i 31 caratteri"));
  returns::dma::Contesto_DMA c = contesto();
  QString Z2;
  ASSERT_TRUE(returns::dma::Genera_File_Definitivo_DMA(c, Z2));
  returns::monthly::Azioni_Totali azioni;
  azioni.Prepara_Riga_Totali_da_DMA = [&](const QString& id, QString& riga) {
    returns::dma::Prepara_Riga_Totali_da_DMA(c, id, riga);
  };
  QString riga;
  returns::monthly::Stampa_Totali(ambiente(), scelte, stato, totali, azioni, kV1, riga);

  output::Scrive_Video_In_Attesa(ambiente());
  const QString byte = output::Decodifica_Video(leggi(anteprima() + QStringLiteral("videotmp.txt")));
  const int larghezza = output::dispositivo(ambiente()).Lunghezza_Record;
  ASSERT_GE(larghezza, 193);
  ASSERT_EQ(byte.size() % larghezza, 0);
  QString testo;
  int piene = 0;
  for (qsizetype i = 0; i < byte.size(); i += larghezza) {
    const QString r = (byte.mid(i, larghezza));
    // The sheet's lines end with the separator: none is cut.
    const QString senza = r.trimmed();
    if (senza.startsWith(QLatin1Char('|'))) {
      EXPECT_TRUE(senza.endsWith(QLatin1Char('|'))) << senza.toStdString();
      if (senza.size() == 193) ++piene;
    }
    testo += r + QLatin1Char('\n');
  }
  EXPECT_GT(piene, 0);
  prova_stampa::confrontaOro(QStringLiteral("anteprima_dma_03_2012.txt"), testo.toUtf8());
}

}  // namespace
