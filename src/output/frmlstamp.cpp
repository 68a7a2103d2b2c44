/*
 * Lets the user pick a printer and edit its page, font and margin settings together with the
 * folder for temporary files. onLoad fills the list and picks a starting printer, caricaSezione
 * copies the stored parameters of the selected one into the controls, and conferma checks the
 * input, stores it and applies it to the running program. The printer list and stampanti_ share
 * the same row numbers, so both must keep the same order. Edits not yet confirmed are lost when
 * another printer's section is loaded.
 */
#include "output/frmlstamp.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/messaggi.h"

#include <QDir>

namespace output {

namespace {

const QString kChiaveCartellaTemporanea = QStringLiteral("PATH_FILE_TEMP");

// Digits and backspace only.
void soloTastiCifre(int& tasto) {
  // 8 is the backspace code; a rejected key is turned into 0.
  if (tasto != 8 && (tasto < '0' || tasto > '9')) tasto = 0;
}

// Blank text, text that is not an integer and values below `minimo` all give `predefinito`: "0" is
// refused with a minimum of 1 but accepted with a minimum of 0.
int numeroDellaCasella(const platform::TextBox& box, int predefinito, int minimo) {
  bool ok = false;
  const int valore = box.text().trimmed().toInt(&ok);
  return ok && valore >= minimo ? valore : predefinito;
}

// A font missing from the list selects the first entry, and that entry is what a later
// confirmation stores.
void scegliFont(platform::ComboBox& box, const QString& famiglia) {
  const int i = box.findItem(famiglia);
  box.setListIndex(i >= 0 ? i : 0);
}

}  // namespace

Frmlstamp::Frmlstamp(platform::Ambiente& env)
    : Form(env.host(), QStringLiteral("Frmlstamp"), QStringLiteral("Scelta Stampante")), env_(env) {
  for (platform::TextBox* box :
       {&Lunghezza_Pagina, &Lunghezza_Pagina_O, &Margine_Superiore, &Margine_Inferiore}) {
    box->setMaxLength(3);
    box->onKeyPress = soloTastiCifre;
  }
  for (platform::ComboBox* box : {&Font_Normale, &Font_Compresso})
    for (const QString& f : Font_Passo_Fisso()) box->addItem(f);
  Ok.setDefault(true);
  Annulla.setCancel(true);
  Lista_Stampanti.onClick = [this] { caricaSezione(); };
  Ok.onClick = [this] { conferma(); };
  Annulla.onClick = [this] { unload(); };
  Scegli_Cartella_Temp.onClick = [this] {
    Scegli_Cartella(env_, Cartella_Temp, QStringLiteral("Cartella per i file temporanei"));
  };
}

void Frmlstamp::onLoad() {
  platform::Printer& stampante = env_.host().printer();
  stampanti_ = stampante.printers();
  int scelta = -1;
  const QString chiave =
      shell::Leggi_Ini(Chiave_Stampante, QString(), Sezione_Scelta_Stampante, shell::File_Ini_Locale(env_));
  for (qsizetype i = 0; i < stampanti_.size(); ++i) {
    Lista_Stampanti.addItem(Descrizione_Stampante(stampanti_.at(i)));
    // Once a row has matched, `scelta` is no longer negative, so the first of several equal
    // sections wins.
    if (scelta < 0 && Sezione_Stampante(stampanti_.at(i)).compare(chiave.trimmed(), Qt::CaseInsensitive) == 0)
      scelta = int(i);
  }
  // A stored printer that is gone: the one in use while installed, else the system's default.
  if (scelta < 0) scelta = Stampante_Proposta(stampanti_, stampante.current());
  Cartella_Temp.setText(shell::Leggi_Ini(kChiaveCartellaTemporanea, QString(), shell::Sezione_Ambiente,
                                         shell::File_Ini_Condiviso(env_)));
  // Selected last, because caricaSezione uses the row as an index into stampanti_.
  if (scelta >= 0) Lista_Stampanti.setListIndex(scelta);
}

// The section of the printer picked in the list, its defaults where it has none.
void Frmlstamp::caricaSezione() {
  const int i = Lista_Stampanti.listIndex();
  if (i < 0 || i >= stampanti_.size()) return;
  const Parametri_Stampante p = Leggi_Parametri_Stampante(env_, Sezione_Stampante(stampanti_.at(i)));
  // Only "2" selects button 1, any other value button 0; parametri maps the buttons back the same
  // way.
  Orientamento(p.Orientamento == QLatin1String("2") ? 1 : 0).setValue(true);
  Tipo_Carattere(p.Tipo_Carattere == QLatin1String("n") ? 0 : 1).setValue(true);
  scegliFont(Font_Normale, p.Font_Normale);
  scegliFont(Font_Compresso, p.Font_Compresso);
  Grassetto.setValue(p.Grassetto ? 1 : 0);
  Lunghezza_Pagina.setText(QString::number(p.Lunghezza_Pagina));
  Lunghezza_Pagina_O.setText(QString::number(p.Lunghezza_Pagina_O));
  Margine_Superiore.setText(QString::number(p.Top));
  Margine_Inferiore.setText(QString::number(p.Bottom));
}

// Starts from the defaults of Parametri_Stampante, so an unusable page length or an empty font
// keeps its default, while an unusable margin becomes 0.
Parametri_Stampante Frmlstamp::parametri() const {
  Parametri_Stampante p;
  p.Lunghezza_Pagina = numeroDellaCasella(Lunghezza_Pagina, p.Lunghezza_Pagina, 1);
  p.Lunghezza_Pagina_O = numeroDellaCasella(Lunghezza_Pagina_O, p.Lunghezza_Pagina_O, 1);
  p.Top = numeroDellaCasella(Margine_Superiore, 0, 0);
  p.Bottom = numeroDellaCasella(Margine_Inferiore, 0, 0);
  if (!Font_Normale.text().isEmpty()) p.Font_Normale = Font_Normale.text();
  if (!Font_Compresso.text().isEmpty()) p.Font_Compresso = Font_Compresso.text();
  p.Grassetto = Grassetto.isTicked();
  p.Tipo_Carattere = Tipo_Carattere(0).value() ? QStringLiteral("n") : QStringLiteral("c");
  p.Orientamento = Orientamento(1).value() ? QStringLiteral("2") : QStringLiteral("1");
  return p;
}

// Both checks come before the first write: with no printer selected or a folder that cannot be
// created, nothing is stored and the window stays open.
void Frmlstamp::conferma() {
  const int i = Lista_Stampanti.listIndex();
  if (i < 0 || i >= stampanti_.size()) {
    Lista_Stampanti.setFocus();
    return;
  }
  // The folder is kept as typed, with a final separator of its own kind ("C:\\TEMP\\", "/tmp/").
  QString cartella = Cartella_Temp.text().trimmed();
  if (!cartella.isEmpty() && !cartella.endsWith(QLatin1Char('\\')) && !cartella.endsWith(QLatin1Char('/'))) {
    // "/tmp" becomes "/tmp/", while "C:\TEMP", a mix of both separators or a bare name gets a
    // backslash.
    const bool nativa = cartella.contains(QLatin1Char('/')) && !cartella.contains(QLatin1Char('\\'));
    cartella += nativa ? QLatin1Char('/') : QLatin1Char('\\');
  }
  if (!cartella.isEmpty()) {
    // The converted path serves only to find or create the folder; the settings keep the typed
    // form. An empty folder skips this step and is stored empty.
    const QString nativa = env_.percorsi().toNative(cartella);
    if (!QDir(nativa).exists() && !QDir().mkpath(nativa)) {
      host().messageBox(QStringLiteral("Impossibile creare la cartella per i file temporanei:") +
                            shell::ACapo + QDir::toNativeSeparators(nativa),
                        platform::mb::Exclamation, caption());
      Cartella_Temp.setFocus();
      return;
    }
  }
  Cartella_Temp.setText(cartella);

  const platform::PrinterInfo& scelta = stampanti_.at(i);
  const QString sezione = Sezione_Stampante(scelta);
  const Parametri_Stampante p = parametri();
  shell::Scrive_Ini(env_, Sezione_Scelta_Stampante, Chiave_Stampante, sezione, shell::File_Ini_Locale(env_));
  Scrive_Parametri_Stampante(env_, sezione, p);
  shell::Scrive_Ini(env_, shell::Sezione_Ambiente, kChiaveCartellaTemporanea, cartella,
                    shell::File_Ini_Condiviso(env_));

  // The device's printer index changes only when the selection succeeds.
  if (env_.host().printer().select(scelta)) dispositivo(env_).Indice_Stampante = i;
  Applica_Parametri_Stampante(env_, p);
  // Set before the window closes; Annulla unloads without setting it.
  confermato_ = true;
  unload();
}

}  // namespace output
