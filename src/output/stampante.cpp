/*
 * Finds, describes and selects the printer, and keeps the print settings of each one in the local
 * settings under a section named from its device, driver and port. Imposta_Stampante ties this
 * together: it looks the stored key up among the installed printers, shows Frmlstamp if needed,
 * selects a printer and applies its section to the shared Stato_Dispositivo. The flag
 * Stampante_Impostata in that state records that settings have been applied, so later calls leave
 * them alone unless the fallback switches printer.
 */
#include "output/stampante.h"

#include "output/dispositivo.h"
#include "output/frmlstamp.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"

namespace output {

namespace {

const QString kLunghezzaPagina = QStringLiteral("Lunghezza_Pagina");
const QString kLunghezzaPaginaO = QStringLiteral("Lunghezza_Pagina_O");
const QString kTop = QStringLiteral("Top");
const QString kBottom = QStringLiteral("Bottom");
const QString kFontNormale = QStringLiteral("Font_Normale");
const QString kFontCompresso = QStringLiteral("Font_Compresso");
const QString kGrassetto = QStringLiteral("Grassetto");
const QString kTipoCarattere = QStringLiteral("Tipo_Carattere");
const QString kOrientamento = QStringLiteral("Orientamento");

// A whole number of the section; `predefinito` when missing, not a number or below `minimo`.
int interoDaImpostazioni(const QString& sezione, const QString& file, const QString& chiave, int predefinito,
                         int minimo) {
  bool ok = false;
  // toInt accepts only a text that is a number throughout, so "66mm" gives predefinito, and so
  // does "0" when minimo is 1.
  const int valore = shell::Leggi_Ini(chiave, QString(), sezione, file).toInt(&ok);
  return ok && valore >= minimo ? valore : predefinito;
}

// Gives the spelling of the fixed-pitch list, not the stored one: " courier new " becomes "Courier
// New". A family outside the list gives predefinita.
QString famiglia(const QString& nome, const QString& predefinita) {
  for (const QString& f : Font_Passo_Fisso())
    if (f.compare(nome.trimmed(), Qt::CaseInsensitive) == 0) return f;
  return predefinita;
}

}  // namespace

QStringList Font_Passo_Fisso() {
  return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
}

// Stampante_Installata compares this text with the stored key, and the settings are read from the
// section it names. A change of format would cut off what is already saved.
QString Sezione_Stampante(const platform::PrinterInfo& stampante) {
  return stampante.deviceName + QLatin1Char(',') + stampante.driverName + QLatin1Char(',') + stampante.port;
}

QString Descrizione_Stampante(const platform::PrinterInfo& stampante) {
  QString dove = stampante.isPdf ? stampante.port : stampante.location;
  if (dove.isEmpty()) dove = QStringLiteral("CUPS");
  return stampante.deviceName + QStringLiteral(" su ") + dove;
}

std::optional<platform::PrinterInfo> Stampante_Installata(platform::Ambiente& env, const QString& chiave,
                                                          int* indice) {
  if (chiave.trimmed().isEmpty()) return std::nullopt;
  const QList<platform::PrinterInfo> stampanti = env.host().printer().printers();
  for (qsizetype i = 0; i < stampanti.size(); ++i) {
    if (Sezione_Stampante(stampanti.at(i)).compare(chiave.trimmed(), Qt::CaseInsensitive) == 0) {
      // Left untouched when nothing matches, so callers may read it only together with a printer
      // found.
      if (indice) *indice = int(i);
      return stampanti.at(i);
    }
  }
  return std::nullopt;
}

Parametri_Stampante Leggi_Parametri_Stampante(platform::Ambiente& env, const QString& sezione) {
  const QString file = shell::File_Ini_Locale(env);
  Parametri_Stampante p;
  // The struct's own initial value is the fallback, so a missing, zero or negative length stays at
  // 66, or 48 for the one below.
  p.Lunghezza_Pagina = interoDaImpostazioni(sezione, file, kLunghezzaPagina, p.Lunghezza_Pagina, 1);
  p.Lunghezza_Pagina_O = interoDaImpostazioni(sezione, file, kLunghezzaPaginaO, p.Lunghezza_Pagina_O, 1);
  p.Top = interoDaImpostazioni(sezione, file, kTop, 0, 0);
  p.Bottom = interoDaImpostazioni(sezione, file, kBottom, 0, 0);
  p.Font_Normale = famiglia(shell::Leggi_Ini(kFontNormale, QString(), sezione, file), p.Font_Normale);
  p.Font_Compresso = famiglia(shell::Leggi_Ini(kFontCompresso, QString(), sezione, file), p.Font_Compresso);
  // The minimum is -1 so that -1 counts as true like 1 does; -2 is below it, falls back to 0 and
  // gives false.
  p.Grassetto = interoDaImpostazioni(sezione, file, kGrassetto, 0, -1) != 0;
  const QString tipo = shell::Leggi_Ini(kTipoCarattere, QString(), sezione, file).toLower();
  // Lower-cased before the test, so "N" is taken as "n"; any other text keeps the default "c".
  if (tipo == QLatin1String("n") || tipo == QLatin1String("c")) p.Tipo_Carattere = tipo;
  const QString orientamento = shell::Leggi_Ini(kOrientamento, QString(), sezione, file);
  if (orientamento == QLatin1String("1") || orientamento == QLatin1String("2")) p.Orientamento = orientamento;
  return p;
}

bool Scrive_Parametri_Stampante(platform::Ambiente& env, const QString& sezione,
                                const Parametri_Stampante& p) {
  const QString file = shell::File_Ini_Locale(env);
  const std::pair<QString, QString> chiavi[] = {
      {kLunghezzaPagina, QString::number(p.Lunghezza_Pagina)},
      {kLunghezzaPaginaO, QString::number(p.Lunghezza_Pagina_O)},
      {kTop, QString::number(p.Top)},
      {kBottom, QString::number(p.Bottom)},
      {kFontNormale, p.Font_Normale},
      {kFontCompresso, p.Font_Compresso},
      {kGrassetto, p.Grassetto ? QStringLiteral("1") : QStringLiteral("0")},
      {kTipoCarattere, p.Tipo_Carattere},
      {kOrientamento, p.Orientamento},
  };
  bool tutte = true;
  for (const auto& [chiave, valore] : chiavi) {
    // A key that fails does not stop the loop: the rest are still written, and the result stays
    // false.
    if (!shell::Scrive_Ini(env, sezione, chiave, valore, file)) tutte = false;
  }
  return tutte;
}

void Applica_Parametri_Stampante(platform::Ambiente& env, const Parametri_Stampante& p) {
  Stato_Dispositivo& s = dispositivo(env);
  s.Lunghezza_Pagina = p.Lunghezza_Pagina;
  s.Lunghezza_Pagina_O = p.Lunghezza_Pagina_O;
  s.Margini = {p.Top, p.Bottom};
  s.Font_Normale = p.Font_Normale;
  s.Font_Compresso = p.Font_Compresso;
  s.Grassetto = p.Grassetto;
  s.Tipo_Carattere = p.Tipo_Carattere;
  s.Orientamento = p.Orientamento;
  // From here on Imposta_Stampante does not read the section over these values, unless its
  // fallback changes the printer.
  s.Stampante_Impostata = true;
  env.host().printer().setOrientation(p.Orientamento == QLatin1String("2") ? platform::Orientation::Landscape
                                                                           : platform::Orientation::Portrait);
  Imposta_Font_Stampante(env, s.Tipo_Carattere);
}

int Stampante_Proposta(const QList<platform::PrinterInfo>& stampanti, const platform::PrinterInfo& corrente) {
  // Two separate passes, so the current printer wins wherever it stands: with the default at 0 and
  // the current one at 2, the result is 2.
  for (qsizetype i = 0; i < stampanti.size(); ++i)
    if (platform::samePrinter(stampanti.at(i), corrente)) return int(i);
  for (qsizetype i = 0; i < stampanti.size(); ++i)
    if (stampanti.at(i).isDefault) return int(i);
  return stampanti.isEmpty() ? -1 : 0;
}

QString Imposta_Stampante(platform::Ambiente& env, QString& Descrizione, bool Chiedi) {
  Stato_Dispositivo& s = dispositivo(env);
  platform::Printer& stampante = env.host().printer();
  const QString file = shell::File_Ini_Locale(env);
  try {
    int indice = 0;
    std::optional<platform::PrinterInfo> scelta = Stampante_Installata(
        env, shell::Leggi_Ini(Chiave_Stampante, QString(), Sezione_Scelta_Stampante, file), &indice);
    if (!scelta && Chiedi) {
      Frmlstamp dialogo(env);
      env.host().showModal(dialogo);
      // The choice is read back from the settings, not from the dialog. If no installed printer is
      // stored there by now, scelta stays empty and the fallback below decides.
      scelta = Stampante_Installata(
          env, shell::Leggi_Ini(Chiave_Stampante, QString(), Sezione_Scelta_Stampante, file), &indice);
    }
    // Only the fallback sets this. A printer found through the stored key has its section applied
    // here just when no settings have been applied before.
    bool cambiata = false;
    if (scelta && stampante.select(*scelta)) s.Indice_Stampante = indice;
    if (!scelta) {
      // Nothing chosen: the printer in use stays while it is installed; one that has gone gives way
      // to the system's default, never kept as if it were there.
      const QList<platform::PrinterInfo> tutte = stampante.printers();
      const int i = Stampante_Proposta(tutte, stampante.current());
      if (i >= 0) {
        // Worked out before select, because afterwards current() is expected to be the new printer
        // and the difference would be lost.
        cambiata = !platform::samePrinter(tutte.at(i), stampante.current());
        if (cambiata) stampante.select(tutte.at(i));
        s.Indice_Stampante = i;
      }
    }
    // Asked again because either branch above may have selected another printer; the section
    // applied, the description and the result must all belong to the one now in use.
    const platform::PrinterInfo corrente = stampante.current();
    if (!s.Stampante_Impostata || cambiata)
      Applica_Parametri_Stampante(env, Leggi_Parametri_Stampante(env, Sezione_Stampante(corrente)));
    Descrizione = Descrizione_Stampante(corrente);
    return Sezione_Stampante(corrente);
  } catch (const platform::Errore& e) {
    // Only an unavailable printer is answered with empty texts; any other error goes on to the
    // caller.
    if (e.numero() != platform::codici::StampanteNonDisponibile) throw;
    Descrizione.clear();
    return QString();
  }
}

QString Scegli_Stampante(platform::Ambiente& env) {
  Frmlstamp dialogo(env);
  env.host().showModal(dialogo);
  // The person has just answered: Annulla is not asked again.
  QString descrizione;
  Imposta_Stampante(env, descrizione, false);
  return descrizione;
}

}  // namespace output
