// The DMA folders, the log of the month and the reset of a month before a run.

#include "returns/dma/archivi_dma.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/monthly/controlli_esecuzione.h"
#include "returns/monthly/scelte_elenco.h"
#include "support/ambiente_prova.h"
#include "tabelle_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace mb = platform::mb;
using namespace returns::dma;
using dma_prova::righe;

const QString kTitolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");

class ArchiviDma : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    uscita = prova.cartella() + QStringLiteral("/export/");
    ASSERT_TRUE(QDir().mkpath(uscita));
  }
  Archivi_DMA archivi(int mese, bool azzera, bool riepilogo) const {
    return {uscita, QStringLiteral("0001"), QStringLiteral("2012"), mese, azzera, riepilogo, kTitolo};
  }
  // The two steps of a run: the folders and the log while the run is prepared, the fresh start
  // when it begins.
  int corsa(const Archivi_DMA& a, const Disco_DMA& disco = Disco_DMA()) {
    const int esito = Verifica_Archivi_DMA(ambiente(), a, disco);
    return esito != 0 ? esito : Riparti_Archivi_DMA(ambiente(), a, disco);
  }
  QString log(const char* nome) const { return uscita + QStringLiteral("DMA/TMP/") + QLatin1String(nome); }
  static void scrivi(const QString& file, const QByteArray& testo) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
  }
  static QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
  }
  // Rows of institute "0001" and "0002", months 03 and 04 of 2012 and 03 of 2011, in both tables;
  // in tb_sti_st_mod_t records A, Z1 and a payment slip.
  void righeDelleTabelle() {
    for (const char* ist : {"0001", "0002"})
      for (const char* periodo : {"2012-03", "2012-04", "2011-03"}) {
        const QString anno = QString::fromLatin1(periodo).left(4);
        const QString mese = QString::fromLatin1(periodo).right(2);
        for (const char* gru : {"0001", "0013", "0014"})
          dma_prova::inserisci(
              ambiente(), QStringLiteral("t"),
              {ist, ist, "2005", anno, mese, "0001", "0001", "0010", gru, "0001", "0010", "X"});
        dma_prova::inserisci(
            ambiente(), QStringLiteral("dma"),
            {"000123", ist, "2005", anno, mese, "0001", "0001", "0010", "0004", "0001", "0010", "Y"});
      }
  }

  QString uscita;
};

TEST_F(ArchiviDma, CartelleELogSenzaAzzerare) {
  EXPECT_EQ(corsa(archivi(3, false, false)), 0);
  EXPECT_TRUE(QDir(uscita + QStringLiteral("DMA/TMP")).exists());
  EXPECT_EQ(leggi(log("DMA_03_2012.LOG")), QByteArray());
  // A second run keeps the records of the log.
  scrivi(log("DMA_03_2012.LOG"), "00123_0001_E0=E0001001...\r\n");
  EXPECT_EQ(corsa(archivi(3, false, false)), 0);
  EXPECT_EQ(leggi(log("DMA_03_2012.LOG")), QByteArray("00123_0001_E0=E0001001...\r\n"));
  EXPECT_EQ(Nome_Log_DMA(archivi(13, false, true)), uscita + QStringLiteral("DMA\\TMP\\DMA_13_2012.LOG"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ArchiviDma, AzzeraIlMeseTenendoLeDistinte) {
  righeDelleTabelle();
  const QStringList primaT = righe(ambiente(), QStringLiteral("t"));
  const QStringList primaDma = righe(ambiente(), QStringLiteral("dma"));
  QDir().mkpath(uscita + QStringLiteral("DMA/TMP"));
  scrivi(log("DMA_03_2012.LOG"), "vecchio");
  scrivi(log("DMA_04_2012.LOG"), "altro mese");

  // While the run is prepared nothing goes: a check after this may still refuse the run.
  EXPECT_EQ(Verifica_Archivi_DMA(ambiente(), archivi(3, true, false)), 0);
  EXPECT_EQ(leggi(log("DMA_03_2012.LOG")), QByteArray("vecchio"));
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), primaT);
  EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")), primaDma);

  EXPECT_EQ(corsa(archivi(3, true, false)), 0);
  EXPECT_FALSE(QFile::exists(log("DMA_03_2012.LOG")));
  EXPECT_EQ(leggi(log("DMA_04_2012.LOG")), QByteArray("altro mese"));
  QStringList attesiT = primaT;
  attesiT.removeOne(QStringLiteral("0001;0001;2005;2012;03;0001;0001;0010;0001;0001;0010;X"));
  attesiT.removeOne(QStringLiteral("0001;0001;2005;2012;03;0001;0001;0010;0013;0001;0010;X"));
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), attesiT);
  QStringList attesiDma = primaDma;
  attesiDma.removeOne(QStringLiteral("000123;0001;2005;2012;03;0001;0001;0010;0004;0001;0010;Y"));
  EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")), attesiDma);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ArchiviDma, IlRiepilogoTogliesoloIlLogDellAnno) {
  righeDelleTabelle();
  const QStringList primaT = righe(ambiente(), QStringLiteral("t"));
  const QStringList primaDma = righe(ambiente(), QStringLiteral("dma"));
  QDir().mkpath(uscita + QStringLiteral("DMA/TMP"));
  scrivi(log("DMA_13_2012.LOG"), "anno");
  scrivi(log("DMA_03_2012.LOG"), "marzo");
  for (const bool azzera : {false, true}) {
    EXPECT_EQ(corsa(archivi(13, azzera, true)), 0);
    EXPECT_FALSE(QFile::exists(log("DMA_13_2012.LOG")));
    EXPECT_EQ(leggi(log("DMA_03_2012.LOG")), QByteArray("marzo"));
    EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), primaT);
    EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")), primaDma);
  }
}

TEST_F(ArchiviDma, UnaCancellazioneCheFallisceLasciaTutto) {
  righeDelleTabelle();
  const QStringList primaT = righe(ambiente(), QStringLiteral("t"));
  const QStringList primaDma = righe(ambiente(), QStringLiteral("dma"));
  QDir().mkpath(uscita + QStringLiteral("DMA/TMP"));
  scrivi(log("DMA_03_2012.LOG"), "vecchio");
  ASSERT_TRUE(dma_prova::trigger(ambiente(), QStringLiteral("blocca"), QStringLiteral("BEFORE DELETE"),
                                 QStringLiteral("tb_sti_st_mod_t"),
                                 QStringLiteral("OLD.fs_stt_gru = '0013'")));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato l'errore "));
  EXPECT_EQ(corsa(archivi(3, true, false)), 1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.endsWith(
      QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva")));
  EXPECT_EQ(host().messages().front().title, kTitolo);
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), primaT);
  EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")), primaDma);
  EXPECT_EQ(leggi(log("DMA_03_2012.LOG")), QByteArray("vecchio"));
}

TEST_F(ArchiviDma, CartellaDiUscitaSparitaRifattaSenzaParole) {
  // The output folder went away after the run made it: made again, and the run goes on.
  ASSERT_TRUE(QDir(uscita).removeRecursively());
  EXPECT_EQ(corsa(archivi(5, false, false)), 0);
  EXPECT_TRUE(QFile::exists(log("DMA_05_2012.LOG")));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ArchiviDma, CartellaDiUscitaSenzaGenitore) {
  // The run's preparation refuses it before the DMA path: nothing made, nothing deleted.
  righeDelleTabelle();
  const QStringList primaT = righe(ambiente(), QStringLiteral("t"));
  scrivi(prova.cartella() + QStringLiteral("/unfile"), "x");
  Archivi_DMA a = archivi(3, true, false);
  a.Path_Files = prova.cartella() + QStringLiteral("/unfile/export/");
  host().answerMessage(mb::Ok);
  EXPECT_EQ(returns::monthly::Verifica_Esistenza_Path_Archivi(
                ambiente(), a.Path_Files, returns::Rilevazione_Dma1, kTitolo, [&] { return corsa(a); }),
            1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().front().text,
      QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non esiste. "
                     "Impossibile continuare."));
  EXPECT_EQ(righe(ambiente(), QStringLiteral("t")), primaT);
}

// The file operations of the routine, one of which fails `volte` times as the system would with
// `errno` before doing its work.
class DiscoGuasto : public Disco_DMA {
 public:
  enum Operazione { Cartella, Log, Elimina };
  DiscoGuasto(Operazione quale, int numero, int volte) : quale_(quale), errno_(numero), volte_(volte) {}

  void Crea_Cartella(const QString& p) const override {
    guasto(Cartella, p);
    Disco_DMA::Crea_Cartella(p);
  }
  void Tocca_Log(const QString& p) const override {
    guasto(Log, p);
    Disco_DMA::Tocca_Log(p);
  }
  void Elimina_Log(const QString& p) const override {
    guasto(Elimina, p);
    Disco_DMA::Elimina_Log(p);
  }

 private:
  void guasto(Operazione quale, const QString& p) const {
    if (quale != quale_ || volte_ == 0) return;
    --volte_;
    const long n = Numero_Errore_Disco(errno_);
    throw platform::Errore(n, platform::descrizioneErrore(n), p);
  }
  Operazione quale_;
  int errno_;
  mutable int volte_;
};

const QString kProtetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
const QString kPieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
const QString kInserire = QStringLiteral("Inserire il disco nell' unità A");

// A fault that lasts: told with "Riprova" and "Annulla" as often as the person retries; giving up
// stops the run.
TEST_F(ArchiviDma, GuastiDelDiscoRiprovaPoiAnnulla) {
  struct Caso {
    const char* nome;
    DiscoGuasto::Operazione quale;
    int numero;
    QString testo;
  };
  const Caso casi[] = {
      {"log su un disco di sola lettura", DiscoGuasto::Log, EROFS, kProtetto},
      {"log con accesso negato", DiscoGuasto::Log, EACCES, kProtetto},
      {"log su un disco pieno", DiscoGuasto::Log, ENOSPC, kPieno},
      // The output folder is made again once without a word; when the path is still missing the
      // person is asked for the disk.
      {"percorso che resta mancante", DiscoGuasto::Log, ENOENT, kInserire},
      {"log che non si cancella", DiscoGuasto::Elimina, EACCES, kProtetto},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QDir(uscita).removeRecursively();
    QDir().mkpath(uscita + QStringLiteral("DMA/TMP"));
    scrivi(log("DMA_03_2012.LOG"), "vecchio");
    const std::size_t prima = host().messages().size();
    const DiscoGuasto disco(c.quale, c.numero, 100);
    host().answerMessage(mb::Retry, c.testo);
    host().answerMessage(mb::Cancel, c.testo);
    EXPECT_EQ(corsa(archivi(3, c.quale == DiscoGuasto::Elimina, false), disco), 1);
    ASSERT_EQ(host().messages().size(), prima + 2);
    for (std::size_t i = prima; i < prima + 2; ++i) {
      const auto& m = host().messages()[i];
      EXPECT_EQ(m.text, c.testo);
      EXPECT_EQ(m.style, mb::RetryCancel | mb::Information);
      EXPECT_EQ(m.title, kTitolo);
    }
  }
}

// The person puts it right: the step runs again and the routine goes on.
TEST_F(ArchiviDma, DiscoPienoPoiRiprovaVaAvanti) {
  const DiscoGuasto disco(DiscoGuasto::Log, ENOSPC, 1);
  host().answerMessage(mb::Retry, kPieno);
  EXPECT_EQ(corsa(archivi(3, false, false), disco), 0);
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(leggi(log("DMA_03_2012.LOG")), QByteArray());
}

// A name that the drive refuses, at the test of the log's existence.
TEST_F(ArchiviDma, NomeDelLogNonValidoRiprovaPoiAnnulla) {
  Archivi_DMA a = archivi(3, true, false);
  a.Anno = QStringLiteral("20*2");
  const QString testo = QStringLiteral("Inserire il disco nell' unità <A>");
  host().answerMessage(mb::Retry, testo);
  host().answerMessage(mb::Cancel, testo);
  EXPECT_EQ(corsa(a), 1);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages().back().text, testo);
  EXPECT_EQ(host().messages().back().style, mb::RetryCancel | mb::Information);
}

// A DMA folder refused with 75 is taken as there already: nothing to tell.
TEST_F(ArchiviDma, CartellaDmaGiaPresenteNonSiDice) {
  const DiscoGuasto disco(DiscoGuasto::Cartella, EACCES, 1);
  QDir().mkpath(uscita + QStringLiteral("DMA"));
  EXPECT_EQ(corsa(archivi(3, false, false), disco), 0);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(QFile::exists(log("DMA_03_2012.LOG")));
}

}  // namespace
