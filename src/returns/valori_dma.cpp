/*
 * Prepares values for the returns and checks their input. Elimina_Car rewrites a text in place as
 * capitals fit for an XML value, or as bare digits, passing characters outside ASCII to the
 * helpers above it. Leggi_Id_Comune looks up one column of a municipality, and
 * Verifica_Esistenza_file decides whether a data file exists and has content. The last two give
 * their result through an output argument set at the start to its failure value, so an early
 * return needs no further step.
 */
#include "returns/valori_dma.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "platform/text/fileerror.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QFile>
#include <QFileInfo>

namespace returns {

namespace {

// The letters with a stroke, which have no decomposition into a letter and its mark.
QChar letteraConBarra(char16_t c) {
  // Only capitals are listed, because Elimina_Car has already raised the text. A null character
  // means there is no such letter.
  switch (c) {
    case u'\u00D8': return QLatin1Char('O');
    case u'\u0110': return QLatin1Char('D');
    case u'\u0126': return QLatin1Char('H');
    case u'\u0141': return QLatin1Char('L');
    case u'\u0166': return QLatin1Char('T');
    default: return {};
  }
}

// A character outside ASCII as an XML value of the returns may hold it: an Italian vowel with a
// grave or an acute accent as the vowel and an apostrophe, any other letter with diacritics as its
// plain letter, anything else as nothing.
QString caratterePerXmlDeiRitorni(QChar c) {
  if (const QChar barrata = letteraConBarra(c.unicode()); !barrata.isNull()) return QString(barrata);
  // Form D splits a letter from its marks: "È" becomes "E" and U+0300 and gives "E&apos;", while
  // "Ü" carries U+0308 and gives "U".
  const QString scomposto = QString(c).normalized(QString::NormalizationForm_D);
  // A character that does not split, such as the euro sign, has no plain letter to fall back on
  // and is dropped.
  if (scomposto.size() < 2) return {};
  const QChar base = scomposto.at(0);
  if (base.unicode() >= 0x80 || !base.isLetter()) return {};
  for (qsizetype i = 1; i < scomposto.size(); ++i)
    if (scomposto.at(i).category() != QChar::Mark_NonSpacing) return {};
  const bool vocale = QStringLiteral("AEIOU").contains(base.toUpper());
  // Exactly one mark, grave or acute. A vowel with two marks splits into three units and becomes
  // the plain vowel, with no apostrophe.
  const bool accentoItaliano =
      scomposto.size() == 2 && (scomposto.at(1).unicode() == 0x0300 || scomposto.at(1).unicode() == 0x0301);
  if (vocale && accentoItaliano) return base.toUpper() + QStringLiteral("&apos;");
  return QString(base.toUpper());
}

}  // namespace

// Three routes, cheapest first: a text already in its final form is left untouched, one that needs
// only trimming and capitals is replaced whole, and the rest is rebuilt character by character.
// "D'Alò" becomes "D&apos;ALO&apos;"; with Solo_Cifre "12-3 A" becomes "123". Call it once per
// value: "&amp;" passed in again would come out as "&amp;AMP;".
void Elimina_Car(QString& X, int Tp) {
  // Names and codes are mostly plain printable ASCII with nothing to escape: kept as they are.
  // Looked at one UTF-16 unit a step, with nothing called for each: two texts for every declaration.
  const auto semplice = [](const QString& testo) {
    const char16_t* u = reinterpret_cast<const char16_t*>(testo.constData());
    // This list must cover every character the switch below changes or drops. One handled there
    // but not here would pass through unescaped.
    for (const char16_t* const fine = u + testo.size(); u != fine; ++u)
      if (*u < 0x20 || *u >= 0x7F || *u == u'&' || *u == u'\'' || *u == u'`' || *u == u'"' || *u == u'>' ||
          *u == u'<' || *u == u'^')
        return false;
    return true;
  };
  // Already in capitals, with no blank at either end: the text is its own value.
  const auto maiuscolo = [](const QString& testo) {
    const char16_t* u = reinterpret_cast<const char16_t*>(testo.constData());
    const char16_t* const fine = u + testo.size();
    if (u != fine && (*u == u' ' || fine[-1] == u' ')) return false;
    for (; u != fine; ++u)
      if (*u >= u'a' && *u <= u'z') return false;
    return true;
  };
  if (Tp != Solo_Cifre && semplice(X) && maiuscolo(X)) return;
  const QString valore = X.trimmed().toUpper();
  if (Tp != Solo_Cifre && semplice(valore)) {
    X = valore;
    return;
  }
  X.clear();
  // Only a first estimate: entities are longer than the character they replace, and the text grows
  // as needed.
  X.reserve(valore.size());
  for (const QChar c : valore) {
    if (Tp == Solo_Cifre) {
      if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) X += c;
      continue;
    }
    switch (c.unicode()) {
      case u'&': X += QStringLiteral("&amp;"); break;
      case u'\'':
      case u'`':
      case u'\u2018':
      case u'\u2019':
      case u'\u00B4': X += QStringLiteral("&apos;"); break;
      case u'"': X += QStringLiteral("&quot;"); break;
      case u'>': X += QStringLiteral("&gt;"); break;
      case u'<': X += QStringLiteral("&lt;"); break;
      // The degree sign and the caret are left out, with nothing in their place.
      case u'\u00B0':
      case u'^': break;
      default:
        // Control characters and 0x7F meet neither condition and disappear.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
          X += c;
        else if (c.unicode() >= 0x80)
          X += caratterePerXmlDeiRitorni(c);
    }
  }
}

void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& id, int Tp, QString& Descr) {
  // Cleared first, so a blank id, an unknown one and a database error all leave it empty. A blank
  // id is not an error and shows no message.
  Descr.clear();
  if (id.trimmed().isEmpty()) return;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap, fs_comuni_codcat FROM "
            "tb_usr_comuni WHERE fs_comuni_id = ?"),
        {id});
    if (rs.eof()) {
      ambiente.host().messageBox(QStringLiteral("Attenzione il codice <") + id +
                                     QStringLiteral("> non esiste nella tabella dei Comuni"),
                                 platform::mb::Critical);
      return;
    }
    const auto testo = [&rs](const char* colonna) { return rs.text(QString::fromLatin1(colonna)); };
    switch (Tp) {
      case Comune_Nome: Descr = testo("fs_comuni_desc"); break;
      case Comune_Provincia: Descr = testo("fs_comuni_pr"); break;
      case Comune_Cap: Descr = testo("fs_comuni_cap"); break;
      case Comune_Nome_E_Provincia:
        Descr = testo("fs_comuni_desc") + QStringLiteral(" (") + testo("fs_comuni_pr") + QLatin1Char(')');
        break;
      case Comune_Codice_Catastale: Descr = testo("fs_comuni_codcat"); break;
      // Any other `Tp` gives back the id as the table holds it.
      default: Descr = testo("fs_comuni_id");
    }
  } catch (const platform::Errore& e) {
    // An error may come after Descr has been touched, so it is emptied again before the message.
    Descr.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Comune"), e);
  }
}

void Verifica_Esistenza_file(platform::Ambiente& ambiente, const QString& titolo, bool riepilogo, int Tp,
                             const QString& Nome_File, int& Fine) {
  // Set to stop from the start; only the last line, after every check has passed, allows the
  // caller to go on.
  Fine = 1;
  platform::Host& host = ambiente.host();
  const auto dice = [&](const char* cosa) {
    host.messageBox(QStringLiteral("Non esiste il file delle ") + QString::fromUtf8(cosa) +
                        QStringLiteral(" <") + shell::Percorso_Nativo(ambiente, Nome_File) +
                        QStringLiteral(">. Impossibile proseguire"),
                    platform::mb::Information, titolo);
  };
  const QString percorso = platform::paths::findCaseInsensitive(ambiente.percorsi().toNative(Nome_File));
  if (!QFileInfo(percorso).isFile()) {
    // With `riepilogo` a missing pay file stops the run without a message; an empty one, further
    // down, is told in either case.
    if (Tp == File_Retribuzioni && !riepilogo) dice("retribuzioni");
    if (Tp == File_Voci_UniEmens) dice("voci UniEmens");
    if (Tp == File_Voci_Liquidazioni) dice("<voci su Liquidazioni");
    return;
  }
  bool vuoto = false;
  const bool letto = output::Scrivi_Con_Riprova(host, titolo, {}, [&] {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) throw platform::text::openFailure(percorso, false);
    QByteArray riga = file.readLine();
    while (riga.endsWith('\n') || riga.endsWith('\r')) riga.chop(1);
    // Empty means that the first line has no text and nothing follows it. A file of zero bytes or
    // of a single line break is empty; a blank first line followed by others is not.
    vuoto = riga.isEmpty() && file.atEnd();
  });
  // The file could not be read and the attempts were given up: Fine stays 1, with no further
  // message here.
  if (!letto) return;
  if (vuoto) {
    if (Tp == File_Retribuzioni) dice("retribuzioni");
    if (Tp == File_Voci_UniEmens) dice("voci Emens");
    if (Tp == File_Voci_Liquidazioni) dice("<voci su Liquidazioni");
    return;
  }
  Fine = 0;
}

}  // namespace returns
