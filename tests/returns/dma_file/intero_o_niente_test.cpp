// A month's DMA changes whole or not at all: a write-back that fails, a summary record that is
// refused and a DMA folder that cannot be written leave the month's earlier file and rows exactly
// as they were (or nothing, when there was nothing), no temporary file, and the same message.

#include "returns/dma/file_definitivo_dma.h"

#include "prova_file_dma.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>

namespace {

namespace mb = platform::mb;
using namespace prova_file_dma;
using returns::dma::Genera_File_Definitivo_DMA;
using returns::dma::Messaggio_DMA_Non_Generata;

// While it lasts, nothing can be created in, removed from or renamed in `cartella`, not even by the
// superuser the tests may run as. False when the file system cannot do it.
class Cartella_Immutabile {
 public:
  explicit Cartella_Immutabile(const QString& cartella) : percorso_(QFile::encodeName(cartella)) {
    riuscita_ = imposta(true);
  }
  ~Cartella_Immutabile() {
    if (riuscita_) imposta(false);
  }
  bool riuscita() const { return riuscita_; }

 private:
  bool imposta(bool si) {
    const int fd = ::open(percorso_.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = si ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }
  QByteArray percorso_;
  bool riuscita_ = false;
};

class DmaInteroONiente : public FileDma {
 protected:
  void logBreve() {
    scriviLog({{chiave(kTfr, "E0"),
                periodo("E0", 1, "01032012", "31032012", "31", "1000,00", "88,00", "25,00", "3,50")},
               {chiave(kFondo, "E0"), campi({{"E0001001", "01032012"},
                                             {"E0001003", "1"},
                                             {"E0001032", "2000,00"},
                                             {"E0001033", "176,00"}})}});
  }
  // Twelve modules of quadro Z1 (three funds with the ministry's part, in the month and in a past
  // period): more than a summary record holds.
  void logTroppiModuli() {
    const auto quadro = [](const char* q) {
      const QString p = QString::fromLatin1(q) + QStringLiteral("001");
      QString s;
      const auto f = [&](const char* c, const char* v) {
        s += p + QString::fromLatin1(c) + QString::fromLatin1(v).rightJustified(16, QLatin1Char(' '));
      };
      f("001", "01032012");
      f("032", "1000,00"), f("033", "88,00"), f("A37", "1000,00"), f("A38", "25,00");
      f("039", "1000,00"), f("040", "3,50");
      f("A61", "1"), f("E61", "100,00"), f("F61", "8,80");
      f("A62", "8"), f("E62", "100,00"), f("F62", "2,50");
      f("A63", "9"), f("E63", "100,00"), f("F63", "0,35");
      return s;
    };
    scriviLog({{chiave(kTfr, "E0"), quadro("E0")}, {chiave(kFondo, "V1", 2), quadro("V1")}});
  }
  bool genera() {
    if (!aperto_) {
      apriElenco();
      aperto_ = true;
    }
    returns::dma::Contesto_DMA c = contesto();
    QString Z2;
    return Genera_File_Definitivo_DMA(c, Z2);
  }
  void comeDecisione() {
    ASSERT_FALSE(host().messages().empty());
    const auto& m = host().messages().back();
    EXPECT_EQ(m.text, Messaggio_DMA_Non_Generata);
    EXPECT_EQ(m.style, mb::Information);
    EXPECT_EQ(m.title, kTitolo);
    EXPECT_FALSE(QFileInfo::exists(fileDma() + QStringLiteral(".tmp")));
  }

  struct Guasto {
    const char* nome;
    std::function<void(DmaInteroONiente&)> prepara;  // the log and the fault
    std::function<void(DmaInteroONiente&)> risposte;
  };
  std::vector<Guasto> guasti() {
    return {
        {"scrittura del record Z rifiutata",
         [](DmaInteroONiente& t) {
           t.logBreve();
           for (const char* evento : {"BEFORE INSERT", "BEFORE UPDATE"})
             ASSERT_TRUE(trigger(t.ambiente(),
                                 QStringLiteral("rifiuta_z_") + QString::fromLatin1(evento).mid(7),
                                 QString::fromLatin1(evento), QStringLiteral("tb_sti_st_mod_t"),
                                 QStringLiteral("NEW.fs_stt_gru = '0016'")));
         },
         [](DmaInteroONiente& t) {
           t.host().answerMessage(mb::Ok, QStringLiteral("rifiutato"));
           t.host().answerMessage(mb::Ok, Messaggio_DMA_Non_Generata);
         }},
        {"record dei totali troppo lungo", [](DmaInteroONiente& t) { t.logTroppiModuli(); },
         [](DmaInteroONiente& t) {
           t.host().answerMessage(mb::Ok, QStringLiteral("La Riga dei totali della DMA è troppo lunga"));
           t.host().answerMessage(mb::Ok, Messaggio_DMA_Non_Generata);
         }},
        {"cartella DMA non scrivibile, Annulla", [](DmaInteroONiente& t) { t.logBreve(); },
         [](DmaInteroONiente& t) {
           t.host().answerMessage(mb::Cancel, QString());
           t.host().answerMessage(mb::Ok, Messaggio_DMA_Non_Generata);
         }},
    };
  }
  bool aperto_ = false;
  // The fault of the DMA folder holds while the generation runs.
  bool generaConGuasto(const Guasto& g) {
    if (QString::fromLatin1(g.nome).startsWith(QLatin1String("cartella"))) {
      Cartella_Immutabile ro(Path_Files + QStringLiteral("DMA"));
      if (!ro.riuscita()) {
        // A file system without the flag: a folder where the temporary file goes stands for it.
        QDir().mkpath(fileDma() + QStringLiteral(".tmp/dentro"));
        const bool esito = genera();
        QDir(fileDma() + QStringLiteral(".tmp")).removeRecursively();
        return esito;
      }
      return genera();
    }
    return genera();
  }
};

class Guasti : public DmaInteroONiente, public ::testing::WithParamInterface<int> {
 protected:
  Guasto guasto() { return guasti()[static_cast<std::size_t>(GetParam())]; }
};

TEST_P(Guasti, FileERigheDiPrimaRestanoComeErano) {
  const Guasto g = guasto();
  SCOPED_TRACE(g.nome);
  // The month generated once before.
  logBreve();
  ASSERT_TRUE(genera());
  const QByteArray file = leggi(fileDma());
  const QByteArray righe = copiaVoved(ambiente());
  ASSERT_FALSE(file.isEmpty());
  g.prepara(*this);
  g.risposte(*this);
  EXPECT_FALSE(generaConGuasto(g));
  EXPECT_EQ(leggi(fileDma()), file);
  EXPECT_EQ(copiaVoved(ambiente()), righe);
  comeDecisione();
}

TEST_P(Guasti, DaZeroNienteFileNienteRighe) {
  const Guasto g = guasto();
  SCOPED_TRACE(g.nome);
  g.prepara(*this);
  g.risposte(*this);
  EXPECT_FALSE(generaConGuasto(g));
  EXPECT_FALSE(QFileInfo::exists(fileDma()));
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("dma")).isEmpty());
  comeDecisione();
}

INSTANTIATE_TEST_SUITE_P(DMA, Guasti, ::testing::Values(0, 1, 2));

// The rows are in when the file cannot take its name: the complete file stays under its temporary
// name, and the message names it.
TEST_F(DmaInteroONiente, NomeNonAssegnatoDopoLaRegistrazione) {
  logBreve();
  ASSERT_TRUE(QDir().mkpath(fileDma() + QStringLiteral("/dentro")));
  host().answerMessage(mb::Cancel, QString());
  host().answerMessage(mb::Ok, QStringLiteral("è rimasta nel file"));
  EXPECT_FALSE(genera());
  const QString tmp = corsa->ambiente().percorsi().toNative(fileDma() + QStringLiteral(".tmp"));
  EXPECT_EQ(QFileInfo(tmp).size(), 6 * 1900);
  EXPECT_TRUE(host().messages().back().text.contains(tmp));
  EXPECT_FALSE(righe(ambiente(), QStringLiteral("dma")).isEmpty());
}

TEST_F(DmaInteroONiente, CampoRsvSTroppoLungoPrimaDiTutto) {
  logBreve();
  corsa->parametri().Campo_RsvS = QString(201, QLatin1Char('R'));
  host().answerMessage(mb::Ok, QStringLiteral("Il parametro <Campo_RsvS> supera i 200 caratteri"));
  EXPECT_FALSE(genera());
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(fileDma()));
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
}

TEST_F(DmaInteroONiente, LogVuotoNonGeneraNiente) {
  scriviLog({});
  host().answerMessage(mb::Ok, QStringLiteral("Non esiste il file delle retribuzioni"));
  EXPECT_FALSE(genera());
  EXPECT_FALSE(QFileInfo::exists(fileDma()));
}

}  // namespace
