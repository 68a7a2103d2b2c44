/*
 * Turns the bytes of a command file into lines and takes single lines apart. The encoding is
 * settled once from the whole content, before the lines are held; trimming, sorting and splitting
 * then work on one line at a time and keep no state. Sorting and splitting count characters from
 * the start of the line, so they need it already trimmed.
 */
#include "tools/sql_commands/file_comandi.h"

#include "platform/text/codec.h"

#include <QStringDecoder>

#include <algorithm>

namespace tools::sql_commands {

namespace {

// Whether `contenuto` holds bytes above 127 that are all well-formed UTF-8: read a piece at a time,
// so that no text of the whole file is made for the question.
bool utf8ConByteAlti(const QByteArray& contenuto) {
  bool alti = false;
  for (const char c : contenuto) {
    if (static_cast<unsigned char>(c) > 127) {
      alti = true;
      break;
    }
  }
  // Pure ASCII reads the same in both encodings, so there is nothing to decode.
  if (!alti) return false;
  // Each piece ends after a byte below 128, which is never inside a sequence: a sequence cut by
  // the file's end is still an error.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  constexpr qsizetype kPezzo = 1 << 16;
  const qsizetype n = contenuto.size();
  for (qsizetype da = 0; da < n && !utf8.hasError();) {
    qsizetype a = std::min(n, da + kPezzo);
    while (a<n&& static_cast<unsigned char>(contenuto.at(a - 1))> 127) ++a;
    const QString pezzo = utf8.decode(QByteArrayView(contenuto).sliced(da, a - da));
    Q_UNUSED(pezzo);
    da = a;
  }
  return !utf8.hasError();
}

}  // namespace

platform::text::TextLines Righe_Comandi(QByteArray contenuto) {
  using Righe = platform::text::TextLines;
  if (contenuto.startsWith("\xEF\xBB\xBF"))
    return Righe(std::move(contenuto), Righe::Encoding::Utf8, Righe::Ends::CrOnly, 3);
  // Settled in its own statement, because the next one moves the content away.
  const Righe::Encoding codifica =
      utf8ConByteAlti(contenuto) ? Righe::Encoding::Utf8 : Righe::Encoding::Windows1252;
  return Righe(std::move(contenuto), codifica, Righe::Ends::CrOnly);
}

QStringList Leggi_Righe_Comandi(const QByteArray& contenuto) {
  const platform::text::TextLines righe = Righe_Comandi(contenuto);
  QStringList testi;
  for (qsizetype i = 0; i < righe.size(); ++i) testi << righe.line(i);
  return testi;
}

QString Rifila_Spazi(const QString& riga) {
  qsizetype inizio = 0;
  qsizetype fine = riga.size();
  while (inizio < fine && riga.at(inizio) == QLatin1Char(' ')) ++inizio;
  while (fine > inizio && riga.at(fine - 1) == QLatin1Char(' ')) --fine;
  return riga.mid(inizio, fine - inizio);
}

Tipo_Riga Classifica_Riga(const QString& riga) {
  // The two starred words must be tried before the general "*" test below, which would take them
  // for comments. "* FILE_ESTERNO" is a comment: the word has to follow the star at once.
  if (riga.startsWith(QLatin1Char('*')) &&
      riga.mid(1, 12).compare(QStringLiteral("FILE_ESTERNO"), Qt::CaseInsensitive) == 0)
    return Tipo_Riga::File_Esterno;
  if (riga.left(8).compare(QStringLiteral("*RIMUOVI"), Qt::CaseInsensitive) == 0) return Tipo_Riga::Rimuovi;
  if (riga.isEmpty() || riga.startsWith(QLatin1Char('*'))) return Tipo_Riga::Vuota_O_Commento;
  if (riga.left(4).compare(QStringLiteral("COPY"), Qt::CaseInsensitive) == 0) return Tipo_Riga::Copia;
  return Tipo_Riga::Comando;
}

bool Comando_Di_Transazione(const QString& comando) {
  QString parola;
  for (const QChar c : comando.trimmed()) {
    // The word stops at the first non-letter: "commit;" gives "commit" and matches.
    if (!c.isLetter()) break;
    parola += c;
  }
  static const char* const parole[] = {"BEGIN", "COMMIT", "ROLLBACK", "END", "SAVEPOINT", "RELEASE"};
  for (const char* p : parole)
    if (parola.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool Dividi_Copia(const QString& riga, QString& testo, QString& origine, QString& destinazione) {
  testo = Rifila_Spazi(riga.mid(4));
  // "COPY a.txt  b c.txt" gives the source "a.txt" and the destination "b c.txt". Without a blank
  // only `testo` is set.
  const qsizetype spazio = testo.indexOf(QLatin1Char(' '));
  if (spazio < 0) return false;
  origine = Rifila_Spazi(testo.left(spazio + 1));
  destinazione = Rifila_Spazi(testo.mid(spazio));
  return true;
}

}  // namespace tools::sql_commands
