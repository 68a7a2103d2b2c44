/*
 * Drives whole prints and compares the resulting video lines with stored reference texts. A test
 * opens the window, chooses a print by number, sets the year and the name range, and only then
 * prints, since the choices have to be in place by that time. The run must also end without any
 * message.
 */
#include "../prova_staff.h"

// Prints of the demo database through the window, for the service and absence lines that the window's
// own golden previews leave out: subject and completion-school rows, reduced pay, working days.
namespace prova_staff {

namespace {

// Adds nothing to the base; it only gives these tests a suite name of their own.
class StampeRighe : public ProvaStaff {};

TEST_F(StampeRighe, ServiziConMaterieEClassi) {
  QVDISTDI& f = apri();
  scegliStampa(f, 8);
  imposta(f, QStringLiteral("2023"), QStringLiteral("AMATO"), QStringLiteral("AMATO"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("servizi_materie"), QStringLiteral("video.txt"), video);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(StampeRighe, ServiziConScuoleDiCompletamento) {
  QVDISTDI& f = apri();
  scegliStampa(f, 9);
  imposta(f, QStringLiteral("9999"), QStringLiteral("DE LUCA"), QStringLiteral("DE LUCA"));
  // Unlike the other tests, this one prints without setting a period.
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("servizi_completamento"), QStringLiteral("video.txt"), video);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(StampeRighe, AssenzeConAssegniRidotti) {
  QVDISTDI& f = apri();
  scegliStampa(f, 6);
  imposta(f, QStringLiteral("9999"), QStringLiteral("A"), QStringLiteral("Z"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("assenze_ridotte"), QStringLiteral("video.txt"), video);
  // Positions count from 0, so this reads the 33rd to 35th characters of the selection text, after
  // the print has run.
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[2].mid(32, 3), QStringLiteral("010"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(StampeRighe, CertificatoAssenzePerDipendente) {
  QVDISTDI& f = apri();
  scegliStampa(f, 10);
  imposta(f, QStringLiteral("9999"), QStringLiteral("A"), QStringLiteral("B"));
  periodo(f, QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024"));
  const QStringList video = stampaVideo(f);
  confrontaOro(QStringLiteral("assenze_per_dipendente"), QStringLiteral("video.txt"), video);
  // Choosing print 10 must leave this flag set on the window.
  EXPECT_EQ(f.StampaXDip, 1);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace

}  // namespace prova_staff
