// The page control of the attendance prints over a recording output: headings, page numbers,
// margins, page starts and the body lines a page holds.

#include "attendance/prints/pagina.h"

#include "platform/errors/errore.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::prints;

// Records every line, and "<<PAGINA>>" where a page start after the first went to the device.
class Uscita_Registrata : public Uscita_Stampa {
 public:
  QStringList righe;
  QStringList caratteri;
  bool stampante = false;
  int righePagina = 66;
  std::array<int, 2> margini{0, 0};
  int guastaAllaRiga = -1;  // the line (0-based) whose writing fails

  void Riga(const QString& riga) override {
    if (int(righe.size()) == guastaAllaRiga) {
      guastaAllaRiga = -1;
      throw platform::Errore(482, QStringLiteral("Errore della stampante"));
    }
    righe << riga;
  }
  void Nuova_Pagina() override { righe << QStringLiteral("<<PAGINA>>"); }
  void Carattere(const QString& tipo) override { caratteri << tipo; }
  bool Stampante() const override { return stampante; }
  int Righe_Pagina() const override { return righePagina; }
  std::array<int, 2> Margini() const override { return margini; }
};

class Pagina : public support::TestConAmbiente {
 protected:
  Stato_Stampa s;
  Uscita_Registrata u;

  void SetUp() override {
    for (int i = 1; i <= 7; ++i) s.Righe_Intestazione[i] = QStringLiteral("riga %1").arg(i);
    s.Righe_Intestazione[2] = QStringLiteral("=== SCUOLA                Foglio n. 0000 ===");
    s.Righe_Intestazione[8] = QStringLiteral("mai stampata");
  }
  void corpo(int n, int tipo = Timbrature_Per_Dipendente) {
    for (int i = 1; i <= n; ++i) Stampa_Riga(ambiente(), s, u, tipo, QStringLiteral("corpo %1").arg(i));
  }
};

TEST_F(Pagina, SessantaseiRigheSenzaMarginiDannoCinquantacinqueRigheDiCorpo) {
  corpo(56);
  // Page 1: 7 heading lines, the rule again, 55 body lines; then page 2 starts on its own page.
  ASSERT_GE(u.righe.size(), 63 + 1 + 8 + 1);
  EXPECT_EQ(u.righe[0], QStringLiteral("riga 1"));
  EXPECT_EQ(u.righe[1], QStringLiteral("=== SCUOLA                Foglio n. 0001 ==="));
  EXPECT_EQ(u.righe[7], QStringLiteral("riga 5"));
  EXPECT_EQ(u.righe[8], QStringLiteral("corpo 1"));
  EXPECT_EQ(u.righe[62], QStringLiteral("corpo 55"));
  EXPECT_EQ(u.righe[63], QStringLiteral("<<PAGINA>>"));
  EXPECT_EQ(u.righe[65], QStringLiteral("=== SCUOLA                Foglio n. 0002 ==="));
  EXPECT_EQ(u.righe[72], QStringLiteral("corpo 56"));
  EXPECT_EQ(u.righe.size(), 73);
  EXPECT_EQ(s.npag, 2);
  EXPECT_FALSE(u.righe.contains(QStringLiteral("mai stampata")));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Pagina, IMarginiSiScrivonoSuOgniPaginaEAccorcianoIlCorpo) {
  u.margini = {2, 3};
  corpo(51);
  // 66 - 7 - 2 - 3 - 4 = 50 body lines a page.
  EXPECT_EQ(u.righe[0], QString());
  EXPECT_EQ(u.righe[1], QString());
  EXPECT_EQ(u.righe[2], QStringLiteral("riga 1"));
  EXPECT_EQ(u.righe[10], QStringLiteral("corpo 1"));
  EXPECT_EQ(u.righe[59], QStringLiteral("corpo 50"));
  EXPECT_EQ(u.righe[60], QStringLiteral("<<PAGINA>>"));
  EXPECT_EQ(u.righe[61], QString());
  EXPECT_EQ(u.righe[62], QString());
  EXPECT_EQ(u.righe[63], QStringLiteral("riga 1"));
}

TEST_F(Pagina, LeRigheVuoteDellIntestazioneNonSiContanoMaLaRegolaSiRipete) {
  s.Righe_Intestazione[1].clear();
  s.Righe_Intestazione[3].clear();
  s.Righe_Intestazione[5].clear();
  corpo(1);
  // Lines 2, 4, 6, 7, then line 5 (empty) once more.
  ASSERT_EQ(u.righe.size(), 6);
  EXPECT_EQ(u.righe[0], QStringLiteral("=== SCUOLA                Foglio n. 0001 ==="));
  EXPECT_EQ(u.righe[3], QStringLiteral("riga 7"));
  EXPECT_EQ(u.righe[4], QString());
  // 66 - 4 - 4 = 58 body lines, one of them printed.
  EXPECT_EQ(s.Cr, 57);
}

TEST_F(Pagina, SenzaRiga2NessunNumeroEDallaPagina10000SoloLeUltimeQuattroCifre) {
  s.npag = 9999;
  s.Cr = 0;
  corpo(1);
  EXPECT_EQ(u.righe[1], QStringLiteral("=== SCUOLA                Foglio n. 0000 ==="));
  EXPECT_EQ(s.npag, 10000);
  s.Righe_Intestazione[2].clear();
  s.Cr = 0;
  corpo(1);
  EXPECT_EQ(s.npag, 10000);
}

TEST_F(Pagina, SenzaSpazioOgniRigaHaLaSuaPagina) {
  u.righePagina = 10;  // 10 - 7 - 4 < 1
  corpo(3);
  EXPECT_EQ(u.righe.count(QStringLiteral("<<PAGINA>>")), 2);
  EXPECT_EQ(s.npag, 3);
}

TEST_F(Pagina, SullaStampanteIlCarattereDipendeDalTipoDiStampa) {
  u.stampante = true;
  const struct {
    int tipo;
    const char* carattere;
  } casi[] = {{Fogli_Presenza, "n"},
              {Riepilogo_Mensile, "c"},
              {Timbrature_Per_Dipendente, "n"},
              {Timbrature_Per_Giorno, "n"},
              {Note_Rettifiche, "c"}};
  for (const auto& c : casi) {
    u.caratteri.clear();
    s.Cr = 0;
    corpo(1, c.tipo);
    EXPECT_EQ(u.caratteri, QStringList{QString::fromLatin1(c.carattere)}) << c.tipo;
  }
  u.stampante = false;
  u.caratteri.clear();
  s.Cr = 0;
  corpo(1, Riepilogo_Mensile);
  EXPECT_TRUE(u.caratteri.isEmpty());
}

TEST_F(Pagina, UnaRigaCheNonSiScriveCostaUnMessaggioELaStampaProsegue) {
  u.guastaAllaRiga = 9;  // the second body line
  host().answerMessage(platform::mb::Ok, QStringLiteral("Stampa_Riga"));
  corpo(3);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages()[0].text,
      QStringLiteral("Si è verificato un errore nella Sub Stampa_Riga. L'elaboraz.ne riprende dal campo "
                     "successivo:\n\r 482-Errore della stampante"));
  EXPECT_EQ(host().messages()[0].style & 0x70, platform::mb::Critical);
  EXPECT_EQ(u.righe.last(), QStringLiteral("corpo 3"));
  EXPECT_FALSE(u.righe.contains(QStringLiteral("corpo 2")));
}

}  // namespace
