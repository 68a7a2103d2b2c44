/*
 * Drives the printer dialog as a person would and checks what it leaves behind in three places:
 * the settings files, the device state and the printer's record of calls. A test first writes the
 * settings the dialog is to find, then hands its actions to `mostra`, which shows the dialog
 * modally and says whether it was confirmed. Expectations inside the actions see the open dialog;
 * those after `mostra` see what outlived it. Answers to message boxes and folder pickers have to
 * be queued before the click that asks for them.
 */
#include "output/frmlstamp.h"
#include "fixture.h"
#include "output/stampante.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace output;
using platform::Orientation;
using prova::TestDispositivo;

// Serves both as the value stored under STAMPANTE/Printer and as the name of the section holding
// this printer's own settings.
const QString kPdf = QStringLiteral("PDF,PDF,FILE");

class FrmlstampTest : public TestDispositivo {
 protected:
  support::RecordingPrinter& stampante() { return host().recordingPrinter(); }
  QString locale(const QString& sezione, const QString& chiave) {
    // The fallback tells a key that was never written from one stored as an empty string.
    return platform::ini::readString(iniLocale(), sezione, chiave, QStringLiteral("<manca>"));
  }
  // Shows the dialog, the person doing `azioni`.
  bool mostra(const std::function<void(Frmlstamp&)>& azioni) {
    // The dialog lives only for this call, so actions must not keep a reference to it; they are
    // registered before `showModal`, which runs them.
    Frmlstamp dialogo(ambiente());
    host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), azioni);
    host().showModal(dialogo);
    return dialogo.confermato();
  }
};

TEST_F(FrmlstampTest, ItShowsThePrintersAndTheSettingsInForce) {
  impostaStampante(kPdf);
  platform::ini::writeString(iniLocale(), kPdf, QStringLiteral("Lunghezza_Pagina"), QStringLiteral("60"));
  platform::ini::writeString(iniLocale(), kPdf, QStringLiteral("Orientamento"), QStringLiteral("2"));
  impostaTemp(QStringLiteral("C:\\TEMP\\"));
  EXPECT_FALSE(mostra([](Frmlstamp& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Scelta Stampante"));
    // A failed ASSERT leaves only this lambda, not the whole test.
    ASSERT_EQ(f.Lista_Stampanti.listCount(), 2);
    EXPECT_EQ(f.Lista_Stampanti.list(0), QStringLiteral("Segreteria su Ufficio di segreteria"));
    EXPECT_EQ(f.Lista_Stampanti.text(), QStringLiteral("PDF su FILE"));
    EXPECT_EQ(f.Lunghezza_Pagina.text(), QStringLiteral("60"));
    // Only the length and the orientation were written for this printer; this value, the margin,
    // the typeface and the font are what shows when nothing is stored.
    EXPECT_EQ(f.Lunghezza_Pagina_O.text(), QStringLiteral("48"));
    EXPECT_EQ(f.Margine_Superiore.text(), QStringLiteral("0"));
    // Button indexes start at 0 and stored orientations at 1: the "2" written above selects button
    // 1.
    EXPECT_TRUE(f.Orientamento(1).value());
    EXPECT_TRUE(f.Tipo_Carattere(1).value());
    EXPECT_EQ(f.Font_Normale.text(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.Cartella_Temp.text(), QStringLiteral("C:\\TEMP\\"));
    // Another printer: its own section, here the defaults.
    f.Lista_Stampanti.choose(0);
    EXPECT_EQ(f.Lunghezza_Pagina.text(), QStringLiteral("66"));
    EXPECT_TRUE(f.Orientamento(0).value());
    f.Annulla.click();
  }));
}

TEST_F(FrmlstampTest, OkStoresAndAppliesTheChoice) {
  const QString temp = cartella(QStringLiteral("nuova"));
  EXPECT_TRUE(mostra([&](Frmlstamp& f) {
    // The printer comes first because choosing one reloads the boxes from its section, which would
    // overwrite a length or orientation entered earlier.
    f.Lista_Stampanti.choose(QStringLiteral("PDF su FILE"));
    f.Orientamento(1).click();
    f.Tipo_Carattere(0).click();
    f.Font_Normale.choose(QStringLiteral("Liberation Mono"));
    f.Grassetto.tick();
    f.Lunghezza_Pagina.edit(QStringLiteral("64"));
    f.Lunghezza_Pagina_O.edit(QStringLiteral("46"));
    f.Margine_Superiore.edit(QStringLiteral("2"));
    f.Margine_Inferiore.edit(QStringLiteral("1"));
    // `cartella` ends the path in "/"; it is typed here without it, so the later comparison with
    // `temp` proves that OK added it.
    f.Cartella_Temp.edit(temp.chopped(1));
    f.Ok.click();
  }));
  EXPECT_EQ(locale(QStringLiteral("STAMPANTE"), QStringLiteral("Printer")), kPdf);
  const Parametri_Stampante p = Leggi_Parametri_Stampante(ambiente(), kPdf);
  EXPECT_EQ(p.Lunghezza_Pagina, 64);
  EXPECT_EQ(p.Lunghezza_Pagina_O, 46);
  EXPECT_EQ(p.Top, 2);
  EXPECT_EQ(p.Bottom, 1);
  EXPECT_EQ(p.Font_Normale, QStringLiteral("Liberation Mono"));
  // This font was not touched in the dialog, so changing the normal one must not carry over to it.
  EXPECT_EQ(p.Font_Compresso, QStringLiteral("Courier New"));
  EXPECT_TRUE(p.Grassetto);
  EXPECT_EQ(p.Tipo_Carattere, QStringLiteral("n"));
  EXPECT_EQ(p.Orientamento, QStringLiteral("2"));
  // The folder gets its final separator and is made.
  EXPECT_EQ(leggiTemp(), temp);
  EXPECT_TRUE(QFileInfo(temp).isDir());
  // Applied at once.
  EXPECT_EQ(stampante().current().deviceName, QStringLiteral("PDF"));
  // Position in the printer list counted from 0: Segreteria is 0, PDF is 1.
  EXPECT_EQ(stato().Indice_Stampante, 1);
  EXPECT_EQ(stato().Margini[0], 2);
  EXPECT_EQ(stato().Lunghezza_Pagina_O, 46);
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("n"));
  EXPECT_EQ(stato().Orientamento, QStringLiteral("2"));
  EXPECT_TRUE(stato().Stampante_Impostata);
  EXPECT_EQ(stampante().orientation(), Orientation::Landscape);
  // The font must be the last thing sent to the printer; typeface button 0 selects the normal
  // font, and the tick adds "bold".
  EXPECT_EQ(stampante().calls().last(), QStringLiteral("setFont Liberation Mono 12 bold"));
}

TEST_F(FrmlstampTest, AnnullaChangesNothing) {
  // A copy taken beforehand: comparing it at the end shows that choosing a printer in the list
  // sends nothing to the device until OK.
  const QStringList prima = stampante().calls();
  EXPECT_FALSE(mostra([](Frmlstamp& f) {
    f.Lista_Stampanti.choose(QStringLiteral("PDF su FILE"));
    f.Lunghezza_Pagina.edit(QStringLiteral("10"));
    f.Cartella_Temp.edit(QStringLiteral("C:\\ALTRA\\"));
    f.Annulla.click();
  }));
  EXPECT_EQ(locale(QStringLiteral("STAMPANTE"), QStringLiteral("Printer")), QStringLiteral("<manca>"));
  EXPECT_EQ(locale(kPdf, QStringLiteral("Lunghezza_Pagina")), QStringLiteral("<manca>"));
  EXPECT_TRUE(leggiTemp().isEmpty());
  EXPECT_EQ(stampante().current().deviceName, QStringLiteral("Segreteria"));
  EXPECT_FALSE(stato().Stampante_Impostata);
  EXPECT_EQ(stampante().calls(), prima);
}

TEST_F(FrmlstampTest, EscapeIsAnnulla) {
  EXPECT_FALSE(mostra([](Frmlstamp& f) { f.pressEscape(); }));
  EXPECT_EQ(locale(QStringLiteral("STAMPANTE"), QStringLiteral("Printer")), QStringLiteral("<manca>"));
}

TEST_F(FrmlstampTest, PageBoxesTakeDigitsOnly) {
  mostra([](Frmlstamp& f) {
    // Emptied first because the box opens with a length in it; of the four characters typed, "a"
    // and "-" are dropped, so a negative length cannot be entered either.
    f.Lunghezza_Pagina.setText(QString());
    f.Lunghezza_Pagina.type(QStringLiteral("6a-5"));
    EXPECT_EQ(f.Lunghezza_Pagina.text(), QStringLiteral("65"));
    f.Annulla.click();
  });
}

TEST_F(FrmlstampTest, ATempFolderThatCannotBeMadeKeepsTheDialogOpen) {
  // A plain file takes the place of a parent folder, so no folder can be created beneath it.
  QFile ostacolo(prova.cartella() + QStringLiteral("/ostacolo"));
  ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
  ostacolo.close();
  EXPECT_TRUE(mostra([&](Frmlstamp& f) {
    host().answerMessage(platform::mb::Ok,
                         QStringLiteral("Impossibile creare la cartella per i file temporanei"));
    f.Cartella_Temp.edit(prova.cartella() + QStringLiteral("/ostacolo/temp"));
    f.Ok.click();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.Cartella_Temp.hasFocus());
    // An empty path is accepted and nothing has to be created, so the second OK closes the dialog.
    f.Cartella_Temp.edit(QString());
    f.Ok.click();
  }));
  // Nobody chose a printer here: OK stores the one the dialog had selected by itself.
  EXPECT_EQ(locale(QStringLiteral("STAMPANTE"), QStringLiteral("Printer")), prova::kSegreteria);
  EXPECT_TRUE(leggiTemp().isEmpty());
}

// The temporary folder can be picked: the box takes the folder, OK keeps it; cancelling the picker
// leaves the box as it was.
TEST_F(FrmlstampTest, TheTempFolderIsPickedBesideItsBox) {
  impostaStampante(prova::kSegreteria);
  const QString esistente = creaCartella(QStringLiteral("prima"));
  impostaTemp(esistente);
  // Passed without its final "/", so the box has to add it when it takes the picked folder.
  const QString scelta = creaCartella(QStringLiteral("scelta")).chopped(1);
  EXPECT_TRUE(mostra([&](Frmlstamp& f) {
    EXPECT_TRUE(f.Scegli_Cartella_Temp.isAvailable());
    EXPECT_EQ(f.Scegli_Cartella_Temp.frame(), &f.Frame_Temp);
    host().answerFolder(std::nullopt);
    ASSERT_TRUE(f.Scegli_Cartella_Temp.click());
    EXPECT_EQ(f.Cartella_Temp.text(), esistente);
    host().answerFolder(scelta);
    ASSERT_TRUE(f.Scegli_Cartella_Temp.click());
    EXPECT_EQ(f.Cartella_Temp.text(), scelta + QLatin1Char('/'));
    f.Ok.click();
  }));
  // The cancelled picker counts too; `front` is that first opening, when the box still held
  // `esistente`.
  ASSERT_EQ(host().folderDialogs().size(), 2u);
  EXPECT_EQ(host().folderDialogs().front().title, QStringLiteral("Cartella per i file temporanei"));
  // The picker opens on the folder in the box.
  EXPECT_EQ(host().folderDialogs().front().initialDir, esistente);
  EXPECT_EQ(leggiTemp(), scelta + QLatin1Char('/'));
}

}  // namespace
