#include "output/impaginazione.h"

#include "output/dispositivo.h"
#include "platform/common/qt_print.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using output::Righe_Intestazione;

TEST(Impaginazione, UnaRigaChiusaAllaLarghezza) {
  struct Caso {
    const char* riga;
    char riempimento;
    const char* attesa;
  };
  // Width 6; the last column closed one place short takes that place rather than leave an empty
  // column ("||") after it.
  const Caso casi[] = {
      {"ab", ' ', "ab   |"},     {"abcdefgh", '-', "abcde|"}, {"ab|", '-', "ab|--|"},
      {"--|--|", '-', "--|--|"}, {"---|-", '-', "---|-|"},    {"----|", '-', "-----|"},
      {"ab |c|", ' ', "ab |c|"}, {"a  |c", ' ', "a  |c|"},    {"ab |", ' ', "ab | |"},
      {"abcd|", ' ', "abcd |"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga);
    EXPECT_EQ(
        output::Chiudi_Riga(QString::fromLatin1(c.riga), QLatin1Char(c.riempimento), 6, QStringLiteral("|")),
        QString::fromLatin1(c.attesa));
  }
}

// A school text as long as the line or longer is cut one place earlier than the room it has, so
// that a blank stands before the sheet number.
TEST(Impaginazione, IlNomeDellaScuolaNonToccaIlNumeroDelFoglio) {
  for (const int larghezza : {80, 132, 153}) {
    for (const int lunga : {larghezza - 30, larghezza - 23, larghezza - 22, larghezza + 10}) {
      SCOPED_TRACE(std::to_string(larghezza) + " " + std::to_string(lunga));
      const QString scuola = QString(lunga, QLatin1Char('S'));
      Righe_Intestazione r{};
      output::Righe_Scuola(r, larghezza, scuola);
      ASSERT_EQ(r[2].size(), larghezza);
      EXPECT_TRUE(r[2].endsWith(QStringLiteral(" Foglio n. 0000 ===")));
      const qsizetype posto = std::min(lunga, larghezza - 23);
      EXPECT_EQ(r[2].mid(4, posto), QString(posto, QLatin1Char('S')));
      EXPECT_EQ(r[1], QString(larghezza, QLatin1Char('=')));
    }
  }
}

TEST(Impaginazione, IlNumeroDelFoglio) {
  Righe_Intestazione r{};
  output::Righe_Scuola(r, 80, QStringLiteral("SCUOLA DI PROVA"));
  EXPECT_EQ(r[1], QString(80, QLatin1Char('=')));
  EXPECT_EQ(r[2].size(), 80);
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("=== SCUOLA DI PROVA ")));
  output::Numera_Foglio(r[2], 12);
  EXPECT_TRUE(r[2].endsWith(QStringLiteral("Foglio n. 0012 ===")));
  // Only the last four digits fit.
  output::Numera_Foglio(r[2], 12345);
  EXPECT_TRUE(r[2].endsWith(QStringLiteral("Foglio n. 2345 ===")));
  QString corta = QStringLiteral("1234567");
  output::Numera_Foglio(corta, 3);
  EXPECT_EQ(corta, QStringLiteral("1234567"));
}

class PagineReport : public support::TestConAmbiente {};

TEST_F(PagineReport, OgniPaginaSullaStampanteHaLaSuaIntestazione) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_Stampante;
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 80, risposta), 0);
  Righe_Intestazione r{};
  output::Righe_Scuola(r, 80, QStringLiteral("SCUOLA"));
  r[4] = QStringLiteral("TITOLO");
  r[5] = QStringLiteral("|-----|");
  r[6] = QStringLiteral("|Nome |");
  int primst = 0;
  const int cr = output::Inizia_Pagina(ambiente(), r, primst, QStringLiteral("|"));
  EXPECT_EQ(primst, 1);
  // Six header lines and the rule again.
  EXPECT_EQ(cr, d.Righe_Pagina - 6 - d.Margini[0] - d.Margini[1] - 4);
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("|Rossi|"));
  output::Inizia_Pagina(ambiente(), r, primst, QStringLiteral("|"));
  output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));

  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1);
  const QStringList uno = documenti.first().texts(1);
  const QStringList due = documenti.first().texts(2);
  EXPECT_EQ(uno.mid(0, 7), QStringList({r[1], r[2], r[3], r[4], r[5], r[6], r[5]}));
  EXPECT_EQ(uno.at(7), QStringLiteral("|Rossi|"));
  EXPECT_EQ(due.mid(0, 7), QStringList({r[1], r[2], r[3], r[4], r[5], r[6], r[5]}));
}

TEST_F(PagineReport, LeRigheDelCorpoSuFileNonSiCompletano) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_File;
  d.Larghezza_Stampa = 80;
  QString riga = QStringLiteral("a;b;");
  output::Completa_Riga(ambiente(), riga, QStringLiteral(";"));
  EXPECT_EQ(riga, QStringLiteral("a;b;"));
  EXPECT_EQ(output::Righe_Complete(ambiente(), QString(200, QLatin1Char('x')), QStringLiteral(";")),
            QStringList{QString(200, QLatin1Char('x'))});
  d.Tipo_Dispositivo = output::Dispositivo_Video;
  output::Completa_Riga(ambiente(), riga, QStringLiteral(";"));
  EXPECT_EQ(riga.size(), 80);
  EXPECT_TRUE(riga.endsWith(QStringLiteral(" ;")));
}

// Every line of a run is as wide as the run: the body lines and the closing ones reach the width
// the heading gave it (80, 132 or a wider rule), and a longer line of text goes on further lines.
TEST_F(PagineReport, LeRigheSonoLargheQuantoLaStampa) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  const QString legenda =
      QStringLiteral("Rubrica: <P>=PrgCnt <S>Stato Impegno:1=Annullato <T>=Tipo Impegno:1=Contemporaneo");
  // 82 characters on the printer, with the separator that begins its lines.
  ASSERT_EQ(legenda.size(), 81);
  struct Caso {
    int dispositivo;
    int regola;  // the column rule as the heading built it
    bool ottanta;
    int larghezza;
  };
  const Caso casi[] = {
      {output::Dispositivo_Video, 100, false, 132},
      {output::Dispositivo_Video, 153, false, 153},
      {output::Dispositivo_Stampante, 60, true, 80},
      {output::Dispositivo_Stampante, 153, false, 153},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.dispositivo) + " " + std::to_string(c.regola));
    d.Tipo_Dispositivo = c.dispositivo;
    const QString inizio = c.dispositivo == output::Dispositivo_Stampante ? QStringLiteral("|") : QString();
    Righe_Intestazione r{};
    r[5] = inizio + QString(c.regola - 1 - inizio.size(), QLatin1Char('-')) + QStringLiteral("|");
    r[6] = inizio + QString(c.regola - 1 - inizio.size(), QLatin1Char(' ')) + QStringLiteral("|");
    if (c.dispositivo == output::Dispositivo_Stampante && c.regola <= 80)
      host().answerMessage(mb::Yes, QStringLiteral("Vuoi stampare con carattere normale su 80 colonne ?"));
    EXPECT_EQ(output::Imposta_Larghezza_Colonne(ambiente(), r, QStringLiteral("|")), c.larghezza);
    if (c.dispositivo == output::Dispositivo_Stampante && c.regola > 132)
      host().answerMessage(mb::No, QStringLiteral("orientamento orizzontale"));
    int risposta = 0;
    ASSERT_EQ(output::Init_Dispositivo(ambiente(), int(r[5].size()), risposta), 0);
    EXPECT_EQ(d.Larghezza_Stampa, c.larghezza);
    EXPECT_EQ(r[5].size(), c.larghezza);

    // A short line: a totals line, the closing line.
    QString riga = inizio + QStringLiteral("TOTALE|");
    output::Completa_Riga(ambiente(), riga, QStringLiteral("|"));
    EXPECT_EQ(riga.size(), c.larghezza);
    EXPECT_TRUE(riga.endsWith(QStringLiteral(" |")));

    const QStringList righe = output::Righe_Complete(ambiente(), inizio + legenda, QStringLiteral("|"));
    for (const QString& parte : righe) {
      EXPECT_EQ(parte.size(), c.larghezza) << parte.toStdString();
      EXPECT_TRUE(
          parte.startsWith(inizio + (parte == righe.first() ? QStringLiteral("Rubrica:") : QString())));
      EXPECT_TRUE(parte.endsWith(QLatin1Char('|')));
    }
    // Nothing of the text is lost: the lines joined at their blanks give it back.
    QStringList testi;
    for (const QString& parte : righe) testi << parte.mid(inizio.size()).chopped(1).trimmed();
    EXPECT_EQ(testi.join(QLatin1Char(' ')), legenda);
    EXPECT_EQ(righe.size(), c.larghezza == 80 ? 2 : 1);
    if (c.larghezza == 80) {
      EXPECT_EQ(righe.first(), inizio +
                                   QStringLiteral("Rubrica: <P>=PrgCnt <S>Stato Impegno:1=Annullato <T>=Tipo")
                                       .leftJustified(79 - inizio.size()) +
                                   QStringLiteral("|"));
    }
    output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
    output::Ripristina_Carattere(ambiente());
  }
}

// A word longer than the width is cut where the line ends; a run of blanks never makes an empty line.
TEST_F(PagineReport, UnaParolaPiuLungaDellaRigaSiTaglia) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_Video;
  d.Larghezza_Stampa = 10;
  EXPECT_EQ(output::Righe_Complete(ambiente(), QStringLiteral("ABCDEFGHIJKLMN     OP"), QStringLiteral("|")),
            QStringList(
                {QStringLiteral("ABCDEFGHI|"), QStringLiteral("JKLMN    |"), QStringLiteral("OP       |")}));
  EXPECT_EQ(output::Righe_Complete(ambiente(), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("|")),
            QStringList{QStringLiteral("ABCDEFGHIJ")});
}

TEST_F(PagineReport, ILUltimaRigaScritta) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_Video;
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 132, risposta), 0);
  EXPECT_TRUE(d.Ultima_Riga.isEmpty());
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("---|"));
  EXPECT_EQ(d.Ultima_Riga, QStringLiteral("---|"));
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("a  |"));
  EXPECT_EQ(d.Ultima_Riga, QStringLiteral("a  |"));
  output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
}

// A body line completed in its own room is the line Chiudi_Riga closes with blanks, for every
// length below the width, with and without the separator closing it, with separators of one and
// two characters and with none.
TEST_F(PagineReport, LaRigaCompletataComeLaChiudeChiudiRiga) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_Video;
  for (const int larghezza : {1, 2, 7, 80}) {
    d.Larghezza_Stampa = larghezza;
    for (const QString& Br : {QStringLiteral("|"), QStringLiteral("\t;"), QString()}) {
      for (int lunga = 0; lunga < larghezza; ++lunga) {
        for (const bool chiusa : {false, true}) {
          QString riga = QString(lunga, QLatin1Char('x'));
          if (chiusa && !Br.isEmpty() && lunga >= Br.size()) riga.replace(lunga - Br.size(), Br.size(), Br);
          SCOPED_TRACE(std::to_string(larghezza) + " [" + riga.toStdString() + "] [" + Br.toStdString() + "]");
          const QString attesa = output::Chiudi_Riga(riga, QLatin1Char(' '), larghezza, Br);
          riga.reserve(larghezza + 4);
          output::Completa_Riga(ambiente(), riga, Br);
          EXPECT_EQ(riga, attesa);
        }
      }
    }
  }
}

}  // namespace
