#include "prova_export.h"
#include "shell/messaggi.h"
#include "support/disco_pieno.h"

#include <QSqlQuery>

namespace prova_export {

namespace {

namespace mb = platform::mb;
using support::DiscoPieno;

// The temporary staff of the school year 2022/23, what was exported before included.
const QString kParametriSupplenti = QStringLiteral("2022090120230831111");
// Every appointment type but X01, from 1 September 2022 to the print date.
const QString kParametriTutti = QStringLiteral("2022090100000000110");

const QString kNonScritti = QStringLiteral(
    "I file per l'export non sono stati scritti e nessun servizio o assenza è stato segnato come esportato.");
const QString kDiscoPieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
const QString kProtetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");

}  // namespace

class ScritturaExport : public ProvaExport {
 protected:
  // The export hooks, the writer running on a disk that holds `byte` per file until the person
  // inserts a new disk (libera).
  prints::staff::Estensioni_QVDISTDI suDiscoPieno(const QString& selezione, rlim_t byte) {
    prints::staff::Estensioni_QVDISTDI e = estensioni(selezione);
    e.Scrivi_Files_Export = [this, byte](QVDISTDI& f) {
      disco_ = std::make_unique<DiscoPieno>(byte);
      prints::staff::Scrivi_Files_Export(f);
      disco_.reset();
    };
    return e;
  }

  // Every file of the export folder with its bytes.
  QMap<QString, QByteArray> cartella() const {
    QMap<QString, QByteArray> m;
    for (const QString& nome : contenuto()) m.insert(nome, leggi(nome));
    return m;
  }

  static QByteArray oro(const QString& caso, const QString& nome) {
    QFile in(QStringLiteral(BRONDAL_TEST_DATA "/tfr/") + caso + QLatin1Char('/') + nome);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    return in.readAll();
  }

  QString dataUltimoExport() {
    return platform::ini::readString(fileIniCondiviso(), prints::staff::Sezione_Parametri_TFR,
                                     QStringLiteral("Data_CodMe"));
  }

  std::unique_ptr<DiscoPieno> disco_;
};

// The disk fills up on the appointments file: nothing is put in place and nothing marked; the
// person inserts a new disk and tries again, and the whole export is written and marked.
TEST_F(ScritturaExport, DiscoPienoPoiNuovoDisco) {
  platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Parametri_TFR,
                             QStringLiteral("Nomine_Esc"), QStringLiteral("X01"));
  // The staff records take about 16 500 bytes, the appointments about 18 000.
  QVDISTDI& f = apri(suDiscoPieno(kParametriTutti, 17000));
  const QSet<QString> serviziPrima = serviziSegnati();
  const QSet<QString> assenzePrima = assenzeSegnate();
  const auto niente = [&] {
    EXPECT_TRUE(contenuto().isEmpty()) << contenuto().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(serviziSegnati(), serviziPrima);
    EXPECT_EQ(assenzeSegnate(), assenzePrima);
  };
  host().answerMessage(mb::Retry, kDiscoPieno, niente);
  host().answerMessage(mb::Retry, kDiscoPieno, [&] {
    niente();
    disco_->libera();
  });
  esporta(f);
  ASSERT_EQ(host().messages().size(), 2U);
  for (const auto& m : host().messages()) {
    EXPECT_EQ(m.text, kDiscoPieno);
    EXPECT_EQ(m.style, mb::RetryCancel | mb::Information);
    EXPECT_EQ(m.title, f.caption());
  }
  for (const QString& nome : kFile) EXPECT_EQ(leggi(nome), oro(QStringLiteral("tutti_dal_2022"), nome));
  EXPECT_EQ(contenuto().size(), 4);
  EXPECT_EQ(serviziSegnati(), serviziPrima + serviziNelFile(leggi(kFile[1])));
  EXPECT_EQ(assenzeSegnate(),
            assenzePrima + assenzeNelFile(leggi(kFile[2]), f) + assenzeNelFile(leggi(kFile[3]), f));
  EXPECT_EQ(dataUltimoExport(), QStringLiteral("00/00/0000pgic81200x"));
}

// Given up on a full disk, whether it fills up on the files or on the marks in the host database:
// the files of the earlier export stay as they were, no mark and no date of the last export
// change.
TEST_F(ScritturaExport, DiscoPienoEAnnulla) {
  for (const rlim_t byte : {rlim_t(2000), rlim_t(10000)}) {
    const std::size_t messaggi = host().messages().size();
    QVDISTDI& prima = apri(estensioni(kParametriSupplenti));
    esporta(prima);
    host().closeForm(prima);
    const QMap<QString, QByteArray> files = cartella();
    ASSERT_EQ(files.size(), 4);
    const QSet<QString> serviziPrima = serviziSegnati();
    const QSet<QString> assenzePrima = assenzeSegnate();
    const QString data = dataUltimoExport();
    ASSERT_EQ(data.left(10), QStringLiteral("31/08/2023"));

    QVDISTDI& f = apri(suDiscoPieno(kParametriTutti, byte));
    const bool suiFile = byte == 2000;
    // The files of this export take less than 10 000 bytes each: the disk fills up on the marks.
    if (suiFile) host().answerMessage(mb::Cancel, kDiscoPieno);
    host().answerMessage(mb::Ok, kNonScritti);
    esporta(f);
    ASSERT_EQ(host().messages().size(), messaggi + (suiFile ? 2 : 1)) << byte;
    if (suiFile) {
      EXPECT_EQ(host().messages().back().text, kNonScritti);
    } else {
      EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral("Si è verificato l'errore ")));
      EXPECT_TRUE(host().messages().back().text.endsWith(shell::ACapo + kNonScritti));
    }
    EXPECT_EQ(host().messages().back().style, mb::Critical);
    EXPECT_EQ(cartella(), files) << byte;
    EXPECT_EQ(serviziSegnati(), serviziPrima) << byte;
    EXPECT_EQ(assenzeSegnate(), assenzePrima) << byte;
    EXPECT_EQ(dataUltimoExport(), data) << byte;
    host().closeForm(f);
  }
}

// A file that cannot be written (a folder stands in its place) is reported as a protected disk;
// once the person has put it right, the export goes through.
TEST_F(ScritturaExport, FileNonScrivibilePoiRiprova) {
  QVDISTDI& f = apri(estensioni(kParametriSupplenti));
  const QString ostacolo = cartellaExport() + kFile[3];
  ASSERT_TRUE(QDir().mkpath(ostacolo));
  host().answerMessage(mb::Retry, kProtetto, [&] {
    EXPECT_EQ(contenuto(), QStringList{kFile[3]});
    EXPECT_TRUE(QDir(ostacolo).removeRecursively());
  });
  esporta(f);
  ASSERT_EQ(host().messages().size(), 1U);
  for (const QString& nome : kFile) EXPECT_EQ(leggi(nome), oro(QStringLiteral("supplenti_2022"), nome));
}

// Two names of the same file, the case apart: that file holds the lines of both after what it held,
// and nothing it held is lost.
TEST_F(ScritturaExport, DueNomiLoStessoFile) {
  platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Parametri_TFR,
                             QStringLiteral("Nomi_Files"),
                             QStringLiteral("ANADIP.TXT          TUTTO.TXT           tutto.txt           "
                                            "ASSENZER.TXT        "));
  QDir().mkpath(cartellaExport());
  QFile vecchio(cartellaExport() + QStringLiteral("TUTTO.TXT"));
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("VECCHIO\r\n");
  vecchio.close();
  QVDISTDI& f = apri(estensioni(kParametriSupplenti));
  esporta(f);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(contenuto(), (QStringList{kFile[0], kFile[3], QStringLiteral("TUTTO.TXT")}));
  EXPECT_EQ(leggi(QStringLiteral("TUTTO.TXT")), "VECCHIO\r\n" +
                                                    oro(QStringLiteral("supplenti_2022"), kFile[1]) +
                                                    oro(QStringLiteral("supplenti_2022"), kFile[2]));
  EXPECT_EQ(leggi(kFile[0]), oro(QStringLiteral("supplenti_2022"), kFile[0]));
  EXPECT_TRUE(serviziSegnati().contains(serviziNelFile(oro(QStringLiteral("supplenti_2022"), kFile[1]))));
}

// The host refuses the marks part way: what was marked is undone, the files of the earlier export
// stay as they were, and the failure is reported as such.
TEST_F(ScritturaExport, SegniNonRiuscitiLascianoTuttoComEra) {
  QVDISTDI& prima = apri(estensioni(kParametriSupplenti));
  esporta(prima);
  host().closeForm(prima);
  const QMap<QString, QByteArray> files = cartella();
  auto& c = ambiente().connessione();
  c.execute(QStringLiteral("UPDATE tb_per_scol SET fs_scol_pensione = '0'"));
  c.execute(QStringLiteral("UPDATE tb_per_assdip SET fs_assdip_sc = '0'"));
  QSqlQuery trigger(c.database());
  ASSERT_TRUE(
      trigger.exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE OF fs_assdip_sc ON tb_per_assdip "
                                  "BEGIN SELECT RAISE(ABORT, 'segno rifiutato'); END")));

  QVDISTDI& f = apri(estensioni(kParametriSupplenti));
  host().answerMessage(mb::Ok, kNonScritti);
  esporta(f);
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_TRUE(host().messages()[0].text.startsWith(QStringLiteral("Si è verificato l'errore ")));
  EXPECT_TRUE(host().messages()[0].text.endsWith(shell::ACapo + kNonScritti));
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(cartella(), files);
  EXPECT_TRUE(serviziSegnati().isEmpty());
  EXPECT_TRUE(assenzeSegnate().isEmpty());
}

// A full line table stops the run with its message; the files hold the employees before the one at
// whom the limit was reached, each whole, and the marks are those of the lines written.
TEST_F(ScritturaExport, LimitiFermanoLEsportazione) {
  struct Caso {
    int file;
    int massimo;
    const char* messaggio;
    int dipendenti;  // staff records written
  };
  const Caso casi[] = {
      {0, 3, "E' stato raggiunto il numero massimo di dipendenti esportabili( 3). Impossibile proseguire.",
       3},
      {1, 5, "E' stato raggiunto il numero massimo di nomine esportabili( 5). Impossibile proseguire.", 2},
      {2, 2,
       "E' stato raggiunto il numero massimo di assenze con Stipendio= 0 esportabili( 2). Impossibile "
       "proseguire.",
       3},
      {3, 1,
       "E' stato raggiunto il numero massimo di assenze con Stipendio ridotto esportabili( 1). Impossibile "
       "proseguire.",
       10},
  };
  auto& c = ambiente().connessione();
  for (const Caso& k : casi) {
    c.execute(QStringLiteral("UPDATE tb_per_scol SET fs_scol_pensione = '0'"));
    c.execute(QStringLiteral("UPDATE tb_per_assdip SET fs_assdip_sc = '0'"));
    QVDISTDI& f = apri(estensioni(kParametriSupplenti));
    int* massimi[] = {&f.Max_Dipendenti_Export, &f.Max_Nomine_Export, &f.Max_Assenze_Zero,
                      &f.Max_Assenze_Ridotte};
    *massimi[k.file] = k.massimo;
    const std::size_t messaggi = host().messages().size();
    host().answerMessage(mb::Ok, QString::fromUtf8(k.messaggio));
    const QStringList video = esporta(f);
    ASSERT_EQ(host().messages().size(), messaggi + 1) << k.file;
    EXPECT_EQ(host().messages().back().text, QString::fromUtf8(k.messaggio));
    EXPECT_EQ(host().messages().back().style, mb::Critical);

    // The staff records are the first ones of the whole export; every other file holds the lines
    // of those employees and no other.
    const QList<QByteArray> tutti = righe(oro(QStringLiteral("supplenti_2022"), kFile[0]));
    const QList<QByteArray> dipendenti = righe(leggi(kFile[0]));
    ASSERT_EQ(dipendenti.size(), k.dipendenti) << k.file;
    EXPECT_EQ(dipendenti, tutti.mid(0, k.dipendenti)) << k.file;
    QSet<QByteArray> codici;
    for (const QByteArray& r : dipendenti) codici.insert(r.mid(1, 16));
    for (int n = 1; n < 4; ++n) {
      QList<QByteArray> attese;
      for (const QByteArray& r : righe(oro(QStringLiteral("supplenti_2022"), kFile[n])))
        if (codici.contains(r.mid(1, 16))) attese << r;
      EXPECT_EQ(righe(leggi(kFile[n])), attese) << k.file << " " << kFile[n].toStdString();
    }
    // The control list shows the services written, those of the employee at the limit left out.
    QStringList controllo;
    for (const QByteArray& r : righe(leggi(kFile[1]))) controllo << QString::fromLatin1(r);
    EXPECT_EQ(video.filter(QStringLiteral("|pgic81200x|")), controllo) << k.file;
    EXPECT_EQ(serviziSegnati(), serviziNelFile(leggi(kFile[1])));
    EXPECT_EQ(assenzeSegnate(), assenzeNelFile(leggi(kFile[2]), f) + assenzeNelFile(leggi(kFile[3]), f));
    host().closeForm(f);
  }
}

}  // namespace prova_export
