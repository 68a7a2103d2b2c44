#include "file_video.h"
#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using output::FrmVideo;

// Lines written together (a page's heading) against the same lines written one at a time: the
// preview file, its records and the preview of a long run are the same.
class RigheInsiemeTest : public provavideo::CorsaVideoTest {
 protected:
  // The preview file as the run has written it so far.
  QByteArray leggi() {
    output::Scrive_Video_In_Attesa(ambiente());
    QFile f(fileVideo());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  FrmVideo* anteprima() {
    for (platform::Form* f : host().openForms())
      if (auto* v = dynamic_cast<FrmVideo*>(f)) return v;
    return nullptr;
  }

  // What a run leaves: the file, the records, their length, the last line, the pages of its
  // preview (0 when none is open) and the text of its first page.
  struct Esito {
    QByteArray file;
    qint64 record = 0;
    int lunghezza = 0;
    QString ultima;
    int pagine = 0;
    QString primaPagina;
    bool operator==(const Esito&) const = default;
  };
  // Blocks of lines, each written together or line by line, a new page after the blocks marked.
  struct Blocco {
    QStringList righe;
    bool nuovaPagina = false;
  };
  Esito scrivi(const std::vector<Blocco>& blocchi, bool insieme, bool lungo) {
    std::optional<platform::WorkScope> lavoro;
    if (lungo) lavoro.emplace(host(), QStringLiteral("Stampa"));
    avvia();
    for (const Blocco& b : blocchi) {
      if (insieme) {
        output::Scrive_Righe_Dispositivo(ambiente(), QStringLiteral("|"), b.righe);
      } else {
        for (const QString& r : b.righe) output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), r);
      }
      if (b.nuovaPagina) output::Nuova_Pagina_Dispositivo(ambiente());
    }
    const output::Stato_Dispositivo& s = output::dispositivo(ambiente());
    Esito e{leggi(), s.Record_Video, s.Lunghezza_Record, s.Ultima_Riga};
    if (FrmVideo* v = anteprima()) {
      e.pagine = v->Numero_Pagine();
      e.primaPagina = v->Righe_Pagina(1).join(QLatin1Char('\n'));
      host().closeForm(*v);
    }
    lavoro.reset();
    return e;
  }
};

TEST_F(RigheInsiemeTest, LinesWrittenTogetherLeaveWhatTheyLeaveOneAtATime) {
  const QStringList r = provavideo::records(200);
  const QString larga = QStringLiteral("LARGA ") + QString(150, QLatin1Char('x')) + QStringLiteral("à");
  struct Caso {
    const char* nome;
    bool lungo;
    std::vector<Blocco> blocchi;
  };
  const std::vector<Caso> casi = {
      // Headings of pages, a wider line among them widening every record before it.
      {"headings",
       false,
       {{r.mid(0, 8), true}, {r.mid(8, 3)}, {{r.at(11), larga, r.at(12)}, true}, {r.mid(13, 9)}}},
      // In a long run the preview opens with its first page complete, also where a block or a new
      // page reaches it, and takes the blocks that follow.
      {"preview crossed",
       true,
       {{r.mid(0, 60)}, {r.mid(60, 10), true}, {r.mid(70, 9)}, {r.mid(79, 70), true}}},
      {"preview reached", true, {{r.mid(0, 50)}, {r.mid(50, 16)}, {r.mid(66, 9), true}, {{larga, r.at(75)}}}},
      {"page fill", true, {{r.mid(0, 10), true}, {r.mid(10, 8), true}, {r.mid(18, 3)}}},
      {"one line and none", false, {{QStringList{r.at(0)}}, {QStringList{}}, {QStringList{r.at(1)}, true}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Esito unaAllaVolta = scrivi(c.blocchi, false, c.lungo);
    const Esito insieme = scrivi(c.blocchi, true, c.lungo);
    EXPECT_EQ(insieme.record, unaAllaVolta.record);
    EXPECT_EQ(insieme.lunghezza, unaAllaVolta.lunghezza);
    EXPECT_EQ(insieme.ultima, unaAllaVolta.ultima);
    EXPECT_EQ(insieme.pagine, unaAllaVolta.pagine);
    EXPECT_EQ(insieme.primaPagina, unaAllaVolta.primaPagina);
    EXPECT_TRUE(insieme.file == unaAllaVolta.file);
    if (c.lungo) {
      EXPECT_GT(insieme.pagine, 0);
    }
  }
}

// A disk that fills up in the middle of the lines: error 61 on the preview file, the records the
// disk took whole are counted, and each returns with its records in the file.
TEST_F(RigheInsiemeTest, AFullDiskAmongTheLinesIsError61AndCountsTheWholeRecords) {
  avvia();
  const QStringList r = provavideo::records(100);
  output::Scrive_Righe_Dispositivo(ambiente(), QStringLiteral("|"), r.mid(0, 70));
  const QByteArray prima = leggi();
  ASSERT_EQ(prima.size(), 70 * 132 * output::Byte_Carattere_Video);
  long numero = 0;
  {
    support::DiscoPieno disco((73 * 132 + 40) * output::Byte_Carattere_Video);
    try {
      output::Scrive_Righe_Dispositivo(ambiente(), QStringLiteral("|"), r.mid(70, 8));
    } catch (const platform::Errore& e) {
      numero = e.numero();
      EXPECT_EQ(e.origine(), fileVideo());
    }
  }
  EXPECT_EQ(numero, platform::codici::DiscoPieno);
  EXPECT_EQ(output::dispositivo(ambiente()).Record_Video, 73);
  const QByteArray dopo = leggi();
  EXPECT_TRUE(dopo.startsWith(prima));
  EXPECT_TRUE(dopo.startsWith(prima + provavideo::byte(r.at(70)) + provavideo::byte(r.at(71)) +
                              provavideo::byte(r.at(72))));
}

}  // namespace
