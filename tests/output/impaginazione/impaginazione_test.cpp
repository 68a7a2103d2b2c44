#include "output/impaginazione.h"

#include "output/dispositivo.h"
#include "platform/common/qt_print.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using output::Righe_Intestazione;

TEST(Impaginazione, UnaRigaChiusaAllaLarghezza) {
  EXPECT_EQ(output::Chiudi_Riga(QStringLiteral("ab"), QLatin1Char(' '), 6, QStringLiteral("|")),
            QStringLiteral("ab   |"));
  EXPECT_EQ(output::Chiudi_Riga(QStringLiteral("abcdefgh"), QLatin1Char('-'), 6, QStringLiteral("|")),
            QStringLiteral("abcde|"));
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
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_File;
  QString riga = QStringLiteral("a;b;");
  output::Completa_Riga(ambiente(), riga, false, QStringLiteral(";"));
  EXPECT_EQ(riga, QStringLiteral("a;b;"));
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Video;
  output::Completa_Riga(ambiente(), riga, true, QStringLiteral(";"));
  EXPECT_EQ(riga.size(), 80);
  EXPECT_TRUE(riga.endsWith(QStringLiteral(" ;")));
}

}  // namespace
