#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/budget_documents/impostazioni_documenti.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;

class Impostazioni : public support::TestConAmbiente {};

TEST_F(Impostazioni, TheSevenSettingsFromTheLocalAndTheSharedFile) {
  const QString condiviso = shell::File_Ini_Condiviso(ambiente());
  const QString locale = shell::File_Ini_Locale(ambiente());
  const QString a = QStringLiteral("AMBIENTE");
  platform::ini::writeString(locale, a, QStringLiteral("Editor_Rtf"), QStringLiteral("/usr/bin/lowriter"));
  platform::ini::writeString(condiviso, a, QStringLiteral("Path_Img_Bil"), QStringLiteral("/srv/modelli/"));
  platform::ini::writeString(condiviso, a, QStringLiteral("Path_File_Bil"), QStringLiteral("/srv/documenti/"));
  platform::ini::writeString(condiviso, a, QStringLiteral("Ambito_Territoriale"), QStringLiteral("AMBITO 3"));
  platform::ini::writeString(condiviso, a, QStringLiteral("Rappresentante_2"), QStringLiteral("VERDI"));
  const Impostazioni_Documenti imp = Leggi_Par_Fl_Prg_D(ambiente());
  EXPECT_EQ(imp.Editor_Rtf, QStringLiteral("/usr/bin/lowriter"));
  EXPECT_EQ(imp.Path_Testi, QStringLiteral("/srv/modelli/"));
  EXPECT_EQ(imp.Path_File_Rtf, QStringLiteral("/srv/documenti/"));
  EXPECT_EQ(imp.Vet_Ambito, (std::array<QString, 4>{QStringLiteral("AMBITO 3"), {}, QStringLiteral("VERDI"), {}}));
}

TEST_F(Impostazioni, TheTemplateListInNameOrderKeepsTheChoiceByName) {
  const QString cartella = prova.cartella() + QStringLiteral("/modelli/");
  QDir().mkpath(cartella);
  for (const char* nome : {"VerificadiCassa.rtf", "ch8bis.RTF", "AnalisiProgrammaAnnuale.rtf", "note.txt"})
    QFile(cartella + QString::fromLatin1(nome)).open(QIODevice::WriteOnly);
  int indice = 0;
  EXPECT_EQ(Leggi_Lista_Testi(ambiente(), cartella, QStringLiteral("VerificadiCassa.rtf"), indice),
            (QStringList{QString(), QStringLiteral("AnalisiProgrammaAnnuale.rtf"), QStringLiteral("ch8bis.RTF"),
                         QStringLiteral("VerificadiCassa.rtf")}));
  EXPECT_EQ(indice, 3);
  // A template added before the chosen one does not move the choice to another template...
  QFile(cartella + QStringLiteral("Bilancio.rtf")).open(QIODevice::WriteOnly);
  EXPECT_EQ(Leggi_Lista_Testi(ambiente(), cartella, QStringLiteral("VerificadiCassa.rtf"), indice).at(indice),
            QStringLiteral("VerificadiCassa.rtf"));
  // ...and a chosen template that is gone leaves none chosen.
  QFile::remove(cartella + QStringLiteral("VerificadiCassa.rtf"));
  EXPECT_EQ(Leggi_Lista_Testi(ambiente(), cartella, QStringLiteral("VerificadiCassa.rtf"), indice).size(), 4);
  EXPECT_EQ(indice, -1);
  // A missing folder: the empty entry only, after the report.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Lista_Testi"));
  EXPECT_EQ(Leggi_Lista_Testi(ambiente(), cartella + QStringLiteral("manca/"), {}, indice), QStringList{QString()});
}

TEST_F(Impostazioni, AnEmptySectionGetsItsBuiltInsOnce) {
  const QString file = shell::File_Ini_Condiviso(ambiente());
  output::Elenco_Stampe_Salvate salvate;
  EXPECT_EQ(Leggi_Selezioni_Documenti(ambiente(), file, QStringLiteral("M"), salvate), 4);
  EXPECT_EQ(salvate[0], QStringLiteral("|Bollettino Mod. CH 8 bis|CH8Bis.rtf|||||0|"));
  EXPECT_EQ(salvate[3], QStringLiteral("|Lista Parametri stampabili su documenti|ParStMan.rtf|||||0|"));
  EXPECT_EQ(platform::ini::readString(file, QStringLiteral("SELEZIONI SU MANDATI DI PAGAMENTO"),
                                      QStringLiteral("Selezione002"), {}),
            QStringLiteral("|Determina Capo Istituto per acquisto merce|Dec_Acq_No_Consip.rtf|||||0|"));
  EXPECT_EQ(Leggi_Selezioni_Documenti(ambiente(), file, QStringLiteral("D"), salvate), 4);
  EXPECT_EQ(salvate[2], QStringLiteral("|Verifica Amministrativo Contabile|VerificaAmministrativo-Contabile.rtf|||||0|"));
  // A section that holds a selection is left as it is.
  platform::ini::writeString(file, QStringLiteral("SELEZIONI SU MANDATI DI PAGAMENTO"), QStringLiteral("Selezione004"),
                             Valore_Selezione(QStringLiteral("Mia"), QStringLiteral("Mia.rtf")));
  EXPECT_EQ(Leggi_Selezioni_Documenti(ambiente(), file, QStringLiteral("M"), salvate), 5);
  EXPECT_EQ(salvate[4], QStringLiteral("|Mia|Mia.rtf|||||0|"));
}

TEST(NomeTesto, TheNameTypedForATemplate) {
  struct Caso {
    const char* nome;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"", ""},
      {"CH8Bis.rtf", ""},
      {"Nuovo.RTF", ""},
      {"a.Rtf", ""},
      {"Lettera.doc", "Il nome del file deve avere l'estensione .RTF"},
      {"rtf", "Il nome del file deve avere l'estensione .RTF"},
      {".rtf", "Il nome del file deve essere almeno di 5 caratteri"},
      {"../x.rtf", "Il nome del file non deve contenere percorsi"},
      {"C:x.rtf", "Il nome del file non deve contenere percorsi"},
      {"a\\b.rtf", "Il nome del file non deve contenere percorsi"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Controlla_Nome_Testo(QString::fromUtf8(c.nome)), QString::fromUtf8(c.messaggio)) << c.nome;
}

}  // namespace
