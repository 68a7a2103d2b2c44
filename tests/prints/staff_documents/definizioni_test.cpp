/*
 * Checks the text form in which a print definition is saved: a description and five fields,
 * separated and closed by bars. Leggi_Definizione parses such a text and Testo_Definizione builds
 * it, so the two must agree on the bars. The built-in definitions go through the same parser as
 * saved ones.
 */
#include "prints/staff_documents/definizioni_documenti.h"

#include "platform/errors/errore.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff_documents;

TEST(StaffDocumentDefinitions, TheSectionName) {
  EXPECT_EQ(Sezione_Documenti_Personale(), QStringLiteral("SELEZIONI SU STAMPE DOCUMENTI PERSONALE"));
}

TEST(StaffDocumentDefinitions, TheBuiltInsNameTheShippedTemplates) {
  const auto prima = Leggi_Definizione(QString::fromUtf8(Definizioni_Predefinite[0]));
  ASSERT_TRUE(prima);
  EXPECT_EQ(prima->descrizione, QStringLiteral("Lista dei parametri stampabili su documenti del Personale"));
  EXPECT_EQ(prima->campi[0], QStringLiteral("ParStDip.rtf"));
  const auto seconda = Leggi_Definizione(QString::fromUtf8(Definizioni_Predefinite[1]));
  ASSERT_TRUE(seconda);
  EXPECT_EQ(seconda->descrizione, QStringLiteral("Lettera trasmissione congedi parentali a MEF"));
  EXPECT_EQ(seconda->campi[0], QStringLiteral("Invio_Decreto_Assenza.rtf"));
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(seconda->campi[i].isEmpty());
}

TEST(StaffDocumentDefinitions, ApplyingReadsTheFieldsTrimmed) {
  // Fields are trimmed but the description keeps its blanks.
  const auto d = Leggi_Definizione(QStringLiteral("| Certificato |  Cert.rtf |x|"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->descrizione, QStringLiteral(" Certificato "));
  EXPECT_EQ(d->campi[0], QStringLiteral("Cert.rtf"));
  EXPECT_EQ(d->campi[1], QStringLiteral("x"));
  EXPECT_TRUE(d->campi[2].isEmpty());
  // A field counts only when a bar closes it, so this file name is dropped and the definition is
  // still valid.
  const auto senza = Leggi_Definizione(QStringLiteral("|Certificato|Cert.rtf"));
  ASSERT_TRUE(senza);
  EXPECT_TRUE(senza->campi[0].isEmpty());
}

TEST(StaffDocumentDefinitions, BlankValuesApplyNothingAndAnOpenDescriptionIsAnError) {
  EXPECT_FALSE(Leggi_Definizione(QString()));
  EXPECT_FALSE(Leggi_Definizione(QStringLiteral("|   ")));
  try {
    Leggi_Definizione(QStringLiteral("|Certificato senza chiusura"));
    // Reached only if nothing was thrown; without it a silent return would pass.
    FAIL();
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::ArgomentoNonValido);
  }
}

TEST(StaffDocumentDefinitions, TheSavedTextAndWhetherThereIsAnythingToSave) {
  // Starts at -1, a value neither outcome gives, so a call that left it alone would show.
  int modo = -1;
  EXPECT_EQ(Testo_Definizione(QStringLiteral("Certificato"), {QStringLiteral(" Cert.rtf ")}, modo),
            QStringLiteral("|Certificato|Cert.rtf|||||"));
  EXPECT_EQ(modo, 1);
  // A blank field still gives a complete text; modo 0 is what tells that there is nothing to save.
  EXPECT_EQ(Testo_Definizione(QStringLiteral("Certificato"), {QStringLiteral("  ")}, modo),
            QStringLiteral("|Certificato||||||"));
  EXPECT_EQ(modo, 0);
}

}  // namespace
