/*
 * Loads, checks and stores the six header parameters of the export. Reading and saving share one
 * section and one key list, so position i of a value array belongs to key i in both directions.
 * Reading puts a default in place of four empty values but leaves the two school codes empty.
 * Saving runs its checks first, then creates the folder, and touches the settings last, so a
 * refused value leaves them as they were.
 */
#include "exchange/inventory/parametri_sidi.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"

#include <QDir>

namespace exchange::inventory {

const std::array<QString, 6>& Chiavi_Parametri() {
  static const std::array<QString, 6> chiavi = {QStringLiteral("Path_File_Export"), QStringLiteral("Cod_Scu_Ut"),
                                                QStringLiteral("Cod_Fornit"),       QStringLiteral("Sep_di_Campo"),
                                                QStringLiteral("Anno_di_Gest"),     QStringLiteral("Cod_Mec_Sc")};
  return chiavi;
}

// On parameters that come from Leggi_Parametri_Fornitura the four looped values already have
// defaults, so there only the two school codes decide the result.
bool Parametri_Fornitura::completi() const {
  for (int i : {Cartella, Cod_Fornit, Sep_di_Campo, Anno_di_Gest})
    if ((*this)[i].isEmpty()) return false;
  return !(*this)[Cod_Scu_Ut].isEmpty() || !(*this)[Cod_Mec_Sc].isEmpty();
}

QString Con_Barra_Finale(const QString& cartella) {
  // An empty folder stays empty: a lone separator would turn "no folder" into a root path.
  if (cartella.isEmpty() || cartella.endsWith(QLatin1Char('\\')) || cartella.endsWith(QLatin1Char('/')))
    return cartella;
  // Only a path that starts with "/" and holds no "\" gets "/": "/srv/export" gives
  // "/srv/export/", while "C:/dati" gives "C:/dati\".
  const bool unix = cartella.startsWith(QLatin1Char('/')) && !cartella.contains(QLatin1Char('\\'));
  return cartella + (unix ? QLatin1Char('/') : QLatin1Char('\\'));
}

Parametri_Fornitura Leggi_Parametri_Fornitura(platform::Ambiente& ambiente, bool conBarra) {
  const QString file = shell::File_Ini_Condiviso(ambiente);
  QStringList chiavi;
  for (const QString& k : Chiavi_Parametri()) chiavi << k;
  const QStringList letti = platform::ini::readStrings(file, Sezione_Export_Inventario, chiavi);
  Parametri_Fornitura p;
  // The separator may be a blank (a TAB): it is kept as it was stored.
  for (int i = 0; i < 6; ++i) p[i] = i == Sep_di_Campo ? letti.value(i) : letti.value(i).trimmed();
  // The defaults come after the trimming, so a folder, supplier or year made of blanks counts as
  // empty too.
  if (p[Cartella].isEmpty()) p[Cartella] = Cartella_Export_Predefinita;
  if (p[Cod_Fornit].isEmpty()) p[Cod_Fornit] = QStringLiteral("SX01");
  if (p[Sep_di_Campo].isEmpty()) p[Sep_di_Campo] = QStringLiteral("|");
  if (p[Anno_di_Gest].isEmpty()) p[Anno_di_Gest] = QStringLiteral("2011");
  if (conBarra) p[Cartella] = Con_Barra_Finale(p[Cartella]);
  return p;
}

bool Separatore_Ammesso(QChar c) {
  // TAB is let through first, because both the control character test and the blank test below
  // would refuse it.
  if (c == QLatin1Char('\t')) return true;
  if (c.unicode() < 32 || c.unicode() == 127 || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) return false;
  if (c.isLetterOrNumber() || c.isSpace()) return false;
  return c != QLatin1Char('/') && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('-');
}

std::optional<Rifiuto_Parametri> Salva_Parametri_Fornitura(platform::Ambiente& ambiente,
                                                           const std::array<QString, 6>& valori) {
  namespace mb = platform::mb;
  std::array<QString, 6> v;
  // A blank separator is a separator, to be refused or taken (a TAB) as it is.
  for (size_t i = 0; i < 6; ++i) v[i] = i == Sep_di_Campo ? valori[i] : valori[i].trimmed();
  // The loop stops at 4 because Cod_Mec_Sc (5) is judged together with Cod_Scu_Ut: either of the
  // two is enough.
  for (int i = 0; i <= 4; ++i) {
    if (i == Cod_Scu_Ut) {
      if (v[Cod_Scu_Ut].isEmpty() && v[Cod_Mec_Sc].isEmpty())
        return Rifiuto_Parametri{
            QStringLiteral("Occorre Indicare il Codice Scuola o il Cod. Meccanografico dell'Istituto"),
            mb::Information, Cod_Scu_Ut};
      continue;
    }
    if (v[static_cast<size_t>(i)].isEmpty())
      return Rifiuto_Parametri{QStringLiteral("Occorre compilare tutti i campi"), mb::Information, -1};
  }
  // The length is tested first, so at(0) has a character to read; "||" is refused here for its
  // length.
  if (v[Sep_di_Campo].size() != 1 || !Separatore_Ammesso(v[Sep_di_Campo].at(0)))
    return Rifiuto_Parametri{Testo_Separatore_Non_Ammesso, mb::Information, Sep_di_Campo};
  // The final separator is added only to the path being created; the settings receive the folder
  // as typed, and reading adds the separator again on request.
  const QString nativa = ambiente.percorsi().toNative(Con_Barra_Finale(v[Cartella]));
  if (!QDir().mkpath(nativa))
    return Rifiuto_Parametri{QStringLiteral("Il percorso indicato per i file non è corretto"), mb::OkOnly, Cartella};
  QList<std::pair<QString, QString>> scritte;
  // The settings trim the blanks around a value, but not inside quotes: a TAB is written quoted.
  v[Sep_di_Campo] = v[Sep_di_Campo].trimmed().isEmpty()
                        ? QLatin1Char('"') + v[Sep_di_Campo] + QLatin1Char('"')
                        : v[Sep_di_Campo];
  // A school code left blank is among the values written, as empty text.
  for (int i : {Cartella, Cod_Scu_Ut, Cod_Fornit, Sep_di_Campo, Anno_di_Gest, Cod_Mec_Sc})
    scritte << std::make_pair(Chiavi_Parametri()[static_cast<size_t>(i)], v[static_cast<size_t>(i)]);
  // A rewrite that fails has been told to the person; nothing of it is in the file.
  if (!shell::Scrive_Ini_Chiavi(ambiente, Sezione_Export_Inventario, scritte, shell::File_Ini_Condiviso(ambiente)))
    return Rifiuto_Parametri{QString(), 0, -1};
  return std::nullopt;
}

}  // namespace exchange::inventory
