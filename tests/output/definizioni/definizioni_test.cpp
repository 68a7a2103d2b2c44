/*
 * Checks how print definitions, texts whose fields stand between bars, are kept under numbered
 * keys in one section of an ini file, and how they are split into a description and fields. Most
 * tests fill the section, queue on the scripted host the answer that a message box will get, call
 * Verifica_Stampa_esistente and then read the section again. The answer has to be queued first,
 * because the question opens inside that call. Two tests change the section while the question is
 * open: one from the answer's callback, the other from a second process running this same
 * executable.
 */
#include "output/definizioni.h"

#include "platform/common/qt_print.h"
#include "platform/forms/form.h"
#include "platform/forms/text_boxes.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

namespace mb = platform::mb;
using output::Elenco_Stampe_Salvate;

const QString kSezione = QStringLiteral("SELEZIONI SU STAMPE MAGAZZINO");

class DefinizioniTest : public support::TestConAmbiente {
 protected:
  QString fileIni() const { return QDir(prova.cartella()).filePath(QStringLiteral("condiviso.ini")); }

  // Saves the definitions as a form keeps them and reads them back as a form does.
  Elenco_Stampe_Salvate salvate(const QStringList& definizioni) {
    // Places are filled from 0 without gaps, because reading stops at the first empty one. Nothing
    // is erased beforehand: after a list of four, a call with a list of three would leave the
    // fourth key in the file.
    for (int i = 0; i < definizioni.size(); ++i)
      platform::ini::writeString(fileIni(), kSezione, output::Chiave_Selezione(i), definizioni.at(i));
    Elenco_Stampe_Salvate stampe;
    output::Leggi_Stampe_Salvate(fileIni(), kSezione, stampe);
    return stampe;
  }
  // Counting the keys reveals one written at an unexpected place, which comparing the expected
  // places alone would not show.
  QStringList chiavi() const { return platform::ini::keys(fileIni(), kSezione); }
  QString valore(int posto) const {
    return platform::ini::readString(fileIni(), kSezione, output::Chiave_Selezione(posto));
  }
};

// One row of the table below. When `risposta` is empty no message may appear, and `domanda` and
// `stile` are then not looked at.
struct Verifica {
  const char* caso;
  QStringList salvate;
  QString nuova;
  std::optional<int> risposta;  // the answer to the one question, none when nothing is asked
  QString domanda;              // the question asked
  int stile;
  // An index below the number of saved definitions means that one is overwritten; an index equal
  // to that number means the new one is added after them.
  int postoScritto;  // -1: nothing written
  // Becomes 1 when the person cancels; answering No still gives 0, so the caller can go on without
  // saving.
  int annullato;
};

// GoogleTest finds this overload through the argument's type and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const Verifica& v, std::ostream* os) {
  *os << v.caso;
}

const QString kNuova = QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?");

class VerificaStampaTest : public DefinizioniTest, public ::testing::WithParamInterface<Verifica> {};

TEST_P(VerificaStampaTest, ChiedeEScriveSoloQuelloCheDeve) {
  const Verifica& v = GetParam();
  // The list read back is not needed here: the call under test reads the file itself.
  salvate(v.salvate);
  // An answer is queued just for the rows that expect a question.
  if (v.risposta) host().answerMessage(*v.risposta);

  // 7 is neither of the two expected results, so the check fails if the call leaves the variable
  // untouched.
  int annullato = 7;
  output::Verifica_Stampa_esistente(ambiente(), annullato, 1, v.nuova, fileIni(), kSezione);

  EXPECT_EQ(annullato, v.annullato);
  if (v.risposta) {
    // This has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(host().messages().size(), 1u);
    EXPECT_EQ(host().messages().front().text, v.domanda);
    EXPECT_EQ(host().messages().front().style, v.stile);
    EXPECT_EQ(host().messages().front().title, "Attenzione!");
  } else {
    EXPECT_TRUE(host().messages().empty());
  }
  // The saved definitions must keep their exact text, letter case included, apart from the one at
  // `postoScritto`.
  for (int i = 0; i < v.salvate.size(); ++i)
    EXPECT_EQ(valore(i), i == v.postoScritto ? v.nuova : v.salvate.at(i)) << "place " << i;
  // With three saved definitions, place 3 gives 4 keys, while place 1 (overwritten) and -1
  // (nothing written) both give 3.
  const int attese = int(v.salvate.size()) + (v.postoScritto >= v.salvate.size() ? 1 : 0);
  EXPECT_EQ(chiavi().size(), attese);
  // The loop above stops before an added place, so its value is checked here.
  if (v.postoScritto >= v.salvate.size()) {
    EXPECT_EQ(valore(v.postoScritto), v.nuova);
  }
}

// The first description is the beginning of the second, and the second is in mixed case, so the
// rows below can tell a whole-name comparison that ignores case from a looser or a stricter one.
const QStringList kSalvate = {QStringLiteral("|ELENCO|0102|||||0|"),
                              QStringLiteral("|Elenco Docenti|0304|||||0|"),
                              QStringLiteral("|ARTICOLI|05|||||1|")};

// The outcome depends on two comparisons that ignore case. If the whole text matches, nothing is
// asked and the saved spelling stays. If just the description matches, the question offers to
// overwrite: "|elenco docenti|0506|||||1|" meets place 1, shown to the person as 002, and replaces
// it. If no description matches, the question offers to save at the first free place, 3 after
// three definitions or 0 in an empty section, and has a Cancel button as well.
INSTANTIATE_TEST_SUITE_P(
    Casi, VerificaStampaTest,
    ::testing::Values(
        Verifica{"identical apart from case",
                 kSalvate,
                 QStringLiteral("|elenco docenti|0304|||||0|"),
                 std::nullopt,
                 {},
                 0,
                 -1,
                 0},
        Verifica{"same print, overwritten", kSalvate, QStringLiteral("|elenco docenti|0506|||||1|"), mb::Yes,
                 QStringLiteral("La stampa (002 - elenco docenti) è stata modificata. Vuoi Sovrascriverla ?"),
                 mb::YesNo, 1, 0},
        Verifica{"same print, kept", kSalvate, QStringLiteral("|ARTICOLI|06|||||1|"), mb::No,
                 QStringLiteral("La stampa (003 - ARTICOLI) è stata modificata. Vuoi Sovrascriverla ?"),
                 mb::YesNo, -1, 0},
        // A short name is not the longer saved one that begins with it, nor the other way round.
        Verifica{"short name is new",
                 {QStringLiteral("|ELENCO DOCENTI|01|||||0|")},
                 QStringLiteral("|ELENCO|01|||||0|"),
                 mb::Yes,
                 kNuova,
                 mb::YesNoCancel,
                 1,
                 0},
        Verifica{"long name is new",
                 {QStringLiteral("|ELENCO|01|||||0|")},
                 QStringLiteral("|ELENCO DOCENTI|01|||||0|"),
                 mb::Yes,
                 kNuova,
                 mb::YesNoCancel,
                 1,
                 0},
        Verifica{"new, saved", kSalvate, QStringLiteral("|NUOVA|07|||||0|"), mb::Yes, kNuova, mb::YesNoCancel,
                 3, 0},
        Verifica{"new, first of the section",
                 {},
                 QStringLiteral("|NUOVA|07|||||0|"),
                 mb::Yes,
                 kNuova,
                 mb::YesNoCancel,
                 0,
                 0},
        Verifica{"new, not saved", kSalvate, QStringLiteral("|NUOVA|07|||||0|"), mb::No, kNuova,
                 mb::YesNoCancel, -1, 0},
        Verifica{"new, cancelled", kSalvate, QStringLiteral("|NUOVA|07|||||0|"), mb::Cancel, kNuova,
                 mb::YesNoCancel, -1, 1}));

// A mode of 0 skips the whole check even for a definition that is not in the section.
TEST_F(DefinizioniTest, ConModoDiversoDaUnoNonChiedeNulla) {
  salvate(kSalvate);
  // Starts at 1 to show that the flag is reset to 0 even when nothing is asked.
  int annullato = 1;
  output::Verifica_Stampa_esistente(ambiente(), annullato, 0, QStringLiteral("|NUOVA|||||0|"), fileIni(),
                                    kSezione);
  EXPECT_EQ(annullato, 0);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(chiavi().size(), kSalvate.size());
}

TEST_F(DefinizioniTest, ConTuttiIPostiPresiDiceDiLiberarliNellaSezioneData) {
  QStringList tutte;
  for (int i = 0; i < output::Massimo_Stampe_Salvate; ++i)
    tutte << QStringLiteral("|STAMPA %1|01|||||0|").arg(i);
  // The list is read back here because Stampe_Salvate_Esaurite judges the list in memory, not the
  // file.
  const Elenco_Stampe_Salvate stampe = salvate(tutte);
  ASSERT_TRUE(output::Stampe_Salvate_Esaurite(stampe));

  host().answerMessage(mb::Ok);
  // Starts at 1: a full section is reported to the person but does not count as a cancellation.
  int annullato = 1;
  output::Verifica_Stampa_esistente(ambiente(), annullato, 1, QStringLiteral("|NUOVA|01|||||0|"), fileIni(),
                                    kSezione);
  EXPECT_EQ(annullato, 0);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            "E' stato raggiunto il numero massimo di stampe programmabili.\n\r"
            "Da Start, Esegui,lanciara BrondalReport.ini ed eliminare nel paragrafo\n\r"
            "[SELEZIONI SU STAMPE MAGAZZINO] le stampe obsolete, rinumerando quelle rimaste.");
  EXPECT_EQ(host().messages().front().style, mb::OkOnly);
  // The new print was not written beyond the last place.
  EXPECT_EQ(chiavi().size(), output::Massimo_Stampe_Salvate);

  // The last one still counts as the same print.
  host().answerMessage(mb::Yes, QStringLiteral("(201 - stampa 200)"));
  // A full section blocks additions but not overwriting. Place 200 holds the same description in
  // capitals with other fields, so the question about the existing print appears, numbered 201
  // because the number shown is the place plus one.
  output::Verifica_Stampa_esistente(ambiente(), annullato, 1, QStringLiteral("|stampa 200|02|||||0|"),
                                    fileIni(), kSezione);
  EXPECT_EQ(valore(200), "|stampa 200|02|||||0|");

  // This form of the notice runs on one line, with blanks where the message box breaks the line,
  // and ends before the request to renumber.
  EXPECT_EQ(
      output::Avviso_Stampe_Esaurite(kSezione),
      "E' stato raggiunto il numero massimo di stampe programmabili. Da Start, Esegui,lanciara "
      "BrondalReport.ini ed eliminare nel paragrafo [SELEZIONI SU STAMPE MAGAZZINO] le stampe obsolete");
}

TEST_F(DefinizioniTest, LaLetturaSiFermaAlPrimoPostoVuotoEA201) {
  platform::ini::writeString(fileIni(), kSezione, QStringLiteral("Selezione000"), QStringLiteral("|A|01|"));
  platform::ini::writeString(fileIni(), kSezione, QStringLiteral("Selezione001"), QStringLiteral("|B|02|"));
  platform::ini::writeString(fileIni(), kSezione, QStringLiteral("Selezione003"), QStringLiteral("|D|04|"));
  Elenco_Stampe_Salvate stampe;
  // A leftover from an earlier reading, placed beyond what the file will fill, shows that reading
  // also empties the places it does not reach.
  stampe[5] = QStringLiteral("|vecchia|");
  // Place 2 has no key, so reading ends there with two definitions, and the one under Selezione003
  // is not reached.
  EXPECT_EQ(output::Leggi_Stampe_Salvate(fileIni(), kSezione, stampe), 2);
  EXPECT_EQ(stampe[0], "|A|01|");
  EXPECT_EQ(stampe[1], "|B|02|");
  EXPECT_EQ(stampe[2], "");
  EXPECT_EQ(stampe[5], "");
  EXPECT_FALSE(output::Stampe_Salvate_Esaurite(stampe));

  // One more key than there are places: the extra one is not read.
  for (int i = 0; i <= output::Massimo_Stampe_Salvate; ++i)
    platform::ini::writeString(fileIni(), kSezione, output::Chiave_Selezione(i),
                               QStringLiteral("|S%1|").arg(i));
  // The loop wrote places 0 to 201, overwriting the earlier keys. Reading stops at the end of the
  // array, whose last element is place 200.
  EXPECT_EQ(output::Leggi_Stampe_Salvate(fileIni(), kSezione, stampe), output::Massimo_Stampe_Salvate);
  EXPECT_EQ(stampe.back(), "|S200|");
  // Building a key does not check the range: a place beyond the last still gives a name, so the
  // limit has to be kept by the code that reads and writes.
  EXPECT_EQ(output::Chiave_Selezione(201), "Selezione201");
}

TEST_F(DefinizioniTest, ScriveUnaDefinizioneSottoLaChiaveDelSuoPosto) {
  // The place is padded to three digits in the key, so 7 becomes Selezione007.
  EXPECT_TRUE(output::Scrive_Stampa_Salvata(ambiente(), fileIni(), kSezione, 7, QStringLiteral("|X|01|")));
  EXPECT_EQ(platform::ini::readString(fileIni(), kSezione, QStringLiteral("Selezione007")), "|X|01|");
}

// While the person answers, another workstation saves into the same section: what it saved stays,
// and the new print goes into the next place still empty.
TEST_F(DefinizioniTest, UnaStampaSalvataAltroveNelFrattempoResta) {
  const QString nuova = QStringLiteral("|NUOVA|07|||||0|");
  const QString altra = QStringLiteral("|ALTRA|08|||||0|");
  struct Caso {
    const char* caso;
    QStringList nelFrattempo;  // written into places 3, 4, ... while the question is open
    QStringList attese;        // places 3, 4, ... afterwards
    // True when the other workstation leaves no free place, in which case a notice follows the
    // question.
    bool esaurite;
  };
  // Together with the three definitions in kSalvate these fill the section to its last place.
  const QStringList ultimiPosti = [&] {
    QStringList p;
    for (int i = 3; i < output::Massimo_Stampe_Salvate; ++i) p << QStringLiteral("|ALTRA %1|01|").arg(i);
    return p;
  }();
  // In the third case the other workstation saved the same text in other letter case: it is
  // recognised as the same print, so nothing is added and no second question is asked.
  const Caso casi[] = {
      {"one place taken", {altra}, {altra, nuova}, false},
      {"two places taken",
       {altra, QStringLiteral("|TERZA|")},
       {altra, QStringLiteral("|TERZA|"), nuova},
       false},
      {"the same print saved elsewhere",
       {QStringLiteral("|nuova|07|||||0|")},
       {QStringLiteral("|nuova|07|||||0|")},
       false},
      {"every place taken", ultimiPosti, ultimiPosti, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.caso);
    // Without this, the keys of the previous case would remain, because salvate() overwrites but
    // does not erase.
    QFile::remove(fileIni());
    salvate(kSalvate);
    // The callback runs while the question is open, after the section has been read and before the
    // new print is written. A save that relied on the earlier reading would put the new print at
    // place 3, over the other workstation's.
    host().answerMessage(mb::Yes, kNuova, [&] {
      QList<std::pair<QString, QString>> valori;
      for (int i = 0; i < c.nelFrattempo.size(); ++i)
        valori.append({output::Chiave_Selezione(3 + i), c.nelFrattempo.at(i)});
      platform::ini::writeStrings(fileIni(), kSezione, valori);
    });
    if (c.esaurite) host().answerMessage(mb::Ok, QStringLiteral("numero massimo di stampe programmabili"));
    // The host keeps the messages of the earlier cases, so this case is measured by the
    // difference.
    const std::size_t prima = host().messages().size();
    int annullato = 7;
    output::Verifica_Stampa_esistente(ambiente(), annullato, 1, nuova, fileIni(), kSezione);
    EXPECT_EQ(annullato, 0);
    // One message is the question; the second is the notice that no place is left.
    EXPECT_EQ(host().messages().size(), prima + (c.esaurite ? 2 : 1));
    EXPECT_EQ(chiavi().size(), kSalvate.size() + c.attese.size());
    for (int i = 0; i < kSalvate.size(); ++i) EXPECT_EQ(valore(i), kSalvate.at(i));
    for (int i = 0; i < c.attese.size(); ++i) EXPECT_EQ(valore(3 + i), c.attese.at(i)) << i;
  }
}

// Two windows, in two processes, save a new print into the same section at the same time: each
// has read the section and been asked before either writes, and both prints are kept.
TEST_F(DefinizioniTest, DueFinestreCheSalvanoInsiemeTengonoEntrambeLeStampe) {
  salvate(kSalvate);
  const QString mia = QStringLiteral("|MIA|01|||||0|");
  const QString altrui = QStringLiteral("|ALTRUI|02|||||0|");
  QProcess altra;
  // The child's error output goes straight to the test's own, while its standard output stays
  // readable here for the handshake.
  altra.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Starts this same executable: with the flag and three arguments, main() performs one save and
  // returns without running any test.
  altra.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--salva-definizione"), fileIni(), kSezione, altrui});
  ASSERT_TRUE(altra.waitForStarted());
  // The child's "PRONTO" means it has read the section and is waiting in its own question. This
  // process is in its question too, so both have seen place 3 empty when "VIA" releases the child.
  // An assertion failing in here leaves just the lambda, not the test.
  host().answerMessage(mb::Yes, kNuova, [&] {
    while (!altra.canReadLine()) ASSERT_TRUE(altra.waitForReadyRead(60'000));
    ASSERT_EQ(altra.readLine().trimmed(), "PRONTO");
    altra.write("VIA\n");
    ASSERT_TRUE(altra.waitForBytesWritten(60'000));
  });
  int annullato = 7;
  output::Verifica_Stampa_esistente(ambiente(), annullato, 1, mia, fileIni(), kSezione);
  // The child must have finished before the section is examined, or its print might not be written
  // yet.
  ASSERT_TRUE(altra.waitForFinished(60'000));
  EXPECT_EQ(altra.exitStatus(), QProcess::NormalExit);
  // The child returns 0 when it was shown exactly one message and was not cancelled.
  EXPECT_EQ(altra.exitCode(), 0);
  EXPECT_EQ(annullato, 0);
  EXPECT_EQ(chiavi().size(), kSalvate.size() + 2);
  // Either process may write first, so the two prints are compared as a set, whichever of places 3
  // and 4 they took.
  EXPECT_EQ((QSet<QString>{valore(3), valore(4)}), (QSet<QString>{mia, altrui}));
  for (int i = 0; i < kSalvate.size(); ++i) EXPECT_EQ(valore(i), kSalvate.at(i));
}

// Parsing a text and writing it again must give back the same characters, blanks and empty fields
// included.
TEST(DefinizioneStampa, TestoESuaLettura) {
  struct Caso {
    QString testo;
    QString descrizione;
    QStringList campi;
  };
  // Empty fields keep their position: after "Modello.rtf" come four empty fields and then "0",
  // five in all. The closing bar ends the last field and does not start another, so "|SOLO|" has a
  // description and no fields.
  const std::vector<Caso> casi = {
      {QStringLiteral("|ELENCO DOCENTI|010203|04||||0|1|"),
       QStringLiteral("ELENCO DOCENTI"),
       {QStringLiteral("010203"),
        QStringLiteral("04"),
        {},
        {},
        {},
        QStringLiteral("0"),
        QStringLiteral("1")}},
      {QStringLiteral("|Modello.rtf|||||0|"),
       QStringLiteral("Modello.rtf"),
       {{}, {}, {}, {}, QStringLiteral("0")}},
      {QStringLiteral("| con blanchi |01|"), QStringLiteral(" con blanchi "), {QStringLiteral("01")}},
      {QStringLiteral("|SOLO|"), QStringLiteral("SOLO"), {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    const auto d = output::Definizione_Stampa::da_Testo(c.testo);
    EXPECT_EQ(d.Descrizione, c.descrizione);
    EXPECT_EQ(d.Campi, c.campi);
    EXPECT_EQ(d.testo(), c.testo);
    EXPECT_EQ(output::Descrizione_Stampa(c.testo), c.descrizione);
  }
  // A null text is read as an empty description without fields, which is written as its two bars.
  EXPECT_EQ(output::Definizione_Stampa::da_Testo(QString()).testo(), "||");
  // The number shown is the place plus one, padded to three digits, so place 0 is listed as 001.
  EXPECT_EQ(output::Voce_Stampa_Salvata(0, QStringLiteral("|STAMPA ANAGRAFICA ARTICOLI|01|")),
            "001 - STAMPA ANAGRAFICA ARTICOLI");
  EXPECT_EQ(output::Voce_Stampa_Salvata(200, QStringLiteral("|ULTIMA|")), "201 - ULTIMA");
  EXPECT_EQ(output::Sezione_Selezioni(QStringLiteral("DOCUMENTI ALUNNI")),
            "SELEZIONI SU STAMPE DOCUMENTI ALUNNI");
}

// Bars inside a description or a field are dropped when the text is written. If they were kept,
// "01|02" would be read back as two fields and the "0" after it would move from the second
// position to the third.
TEST(DefinizioneStampa, UnaBarraNonSpostaICampi) {
  const output::Definizione_Stampa d{QStringLiteral("ELENCO | DOCENTI"),
                                     {QStringLiteral("01|02"), QStringLiteral("0")}};
  // Just the bar goes; the blanks on both sides of it stay, which leaves two in a row.
  EXPECT_EQ(d.testo(), "|ELENCO  DOCENTI|0102|0|");
  EXPECT_EQ(output::Definizione_Stampa::da_Testo(d.testo()).Campi, (QStringList{"0102", "0"}));
}

// A description box with the filter takes every key but the bar.
TEST_F(DefinizioniTest, NellaDescrizioneLaBarraNonSiDigita) {
  struct Finestra : platform::Form {
    explicit Finestra(platform::Host& h) : Form(h, QStringLiteral("Prova"), QStringLiteral("Prova")) {}
    platform::TextBox& Descrizione = add<platform::TextBox>({.name = QStringLiteral("Descrizione")});
  } finestra(host());
  // The filter acts on typed keys, so it must be attached before the typing below.
  finestra.Descrizione.onKeyPress = output::Tasto_Descrizione_Stampa;
  finestra.Descrizione.type(QStringLiteral("ELENCO | DOCENTI è"));
  EXPECT_EQ(finestra.Descrizione.text(), "ELENCO  DOCENTI è");
}

}  // namespace
