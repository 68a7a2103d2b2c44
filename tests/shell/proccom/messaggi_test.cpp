/*
 * Fixes the exact wording of the shared error messages, the form of the numbers in them, and the
 * dialogs that show them. Numbers are written with a blank in place of a plus sign, and the
 * message builders join number, description and line break into one text. Two functions take an
 * exception and show such a text through the host: one only reports, the other can ask whether to
 * go on and returns the answer. Message answers are set before each call that is expected to show
 * a dialog.
 */
#include "shell/messaggi.h"
#include "platform/errors/errore.h"
#include "support/ambiente_prova.h"

#include "platform/common/qt_print.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Str, UnoSpazioDavantiSeNonNegativo) {
  const std::pair<long, const char*> interi[] = {{0, " 0"}, {12, " 12"}, {-12, "-12"}, {3021, " 3021"}};
  for (const auto& [numero, atteso] : interi) EXPECT_EQ(shell::Str(numero), QString::fromLatin1(atteso));
  // A plain int must be accepted too, without a cast to long or double.
  EXPECT_EQ(shell::Str(8), QStringLiteral(" 8"));
  // The decimal sign is a point, and a whole double has no decimals: 100.0 gives " 100".
  const std::pair<double, const char*> decimali[] = {{1.5, " 1.5"}, {-0.25, "-0.25"}, {100.0, " 100"}};
  for (const auto& [numero, atteso] : decimali) EXPECT_EQ(shell::Str(numero), QString::fromLatin1(atteso));
}

TEST(Messaggi, ITestiComuniConIlNumeroEIlCapoRigaComeDati) {
  // The line break is line feed first, then carriage return, the reverse of the usual Windows
  // pair. The texts below depend on that order.
  EXPECT_EQ(shell::ACapo, QStringLiteral("\n\r"));
  EXPECT_EQ(
      shell::Testo_Errore_Sub(QStringLiteral("Leggi_Dati"), 3265, QStringLiteral("Campo assente")),
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Dati :\n\r 3265-Campo assente"));
  // A negative number has its minus where the blank would be, so nothing separates it from the
  // line break.
  EXPECT_EQ(shell::Testo_Errore_Sub(QStringLiteral("X"), -2147217900, QStringLiteral("d")),
            QStringLiteral("Si è verificato il seguente errore nella Sub X :\n\r-2147217900-d"));
  EXPECT_EQ(
      shell::Testo_Errore_Lettura_Form(53, QStringLiteral("File non trovato")),
      QStringLiteral("Si è verificato il seguente errore nella lettura del form:\n\r 53-File non trovato"));
  // Here the number stands inside the sentence with a single blank before it, not a doubled one.
  EXPECT_EQ(shell::Testo_Errore_Chiusura_Form(91),
            QStringLiteral("Si è verificato l'errore 91 nella chiusura del Form principale"));
  EXPECT_EQ(shell::Messaggio_Errore_Apertura_Data_Base,
            QStringLiteral(
                "Si è verificato un errore nella apertura del Data Base di Voved. Impossibile Continuare"));
}

using MostraErrore = support::TestConAmbiente;

TEST_F(MostraErrore, ErroreDelProgrammaEDiAltraOrigine) {
  host().answerMessage(platform::mb::Ok);
  host().answerMessage(platform::mb::Ok);
  shell::Mostra_Errore_Sub(
      ambiente(), QStringLiteral("Salva"),
      platform::Errore(platform::codici::PermessoNegato, QStringLiteral("Permesso negato")));
  // An exception of another type carries no number of its own, so it is shown as 51 with its
  // what() text.
  const std::runtime_error estraneo("guasto");
  shell::Mostra_Errore_Sub(ambiente(), QStringLiteral("Salva"), estraneo);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato il seguente errore nella Sub Salva :\n\r 70-Permesso negato"));
  EXPECT_EQ(host().messages()[1].text,
            QStringLiteral("Si è verificato il seguente errore nella Sub Salva :\n\r 51-guasto"));
  for (const auto& m : host().messages()) EXPECT_EQ(m.style, platform::mb::Critical);
}

// A filter's error: the missing field, the missing record and the Null pass silently; any other asks
// whether to go on, and "No" stops.
TEST_F(MostraErrore, UnErroreDelFiltroChiedeSeProseguire) {
  // These three codes return true with no dialog; no answer has been set yet, and the message list
  // must still be empty afterwards.
  for (const long silenzioso : {platform::codici::ElementoNonTrovato, platform::codici::NessunRecordCorrente,
                                platform::codici::UsoNonValidoNull})
    EXPECT_TRUE(shell::Prosegui_Dopo_Errore_Filtro(ambiente(), QStringLiteral("Filtra_Selezioni"),
                                                   platform::Errore(silenzioso)));
  EXPECT_TRUE(host().messages().empty());
  // The same error is passed twice with different answers, so the result can depend only on the
  // button chosen.
  host().answerMessage(platform::mb::Yes);
  host().answerMessage(platform::mb::No);
  const platform::Errore guasto(platform::codici::PermessoNegato, QStringLiteral("Permesso negato"));
  EXPECT_TRUE(shell::Prosegui_Dopo_Errore_Filtro(ambiente(), QStringLiteral("Filtra_Selezioni"), guasto));
  EXPECT_FALSE(shell::Prosegui_Dopo_Errore_Filtro(ambiente(), QStringLiteral("Filtra_Selezioni"), guasto));
  ASSERT_EQ(host().messages().size(), 2u);
  // The question follows the usual error text after one more line break, in the same dialog.
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato il seguente errore nella Sub Filtra_Selezioni :\n\r 70-Permesso negato\n\r"
                           "Prosegui con la elaborazione ?"));
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Filtra"));
  EXPECT_EQ(host().messages()[0].style, platform::mb::YesNo);
}

}  // namespace
