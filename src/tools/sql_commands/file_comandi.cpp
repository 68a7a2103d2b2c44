#include "tools/sql_commands/file_comandi.h"

#include "platform/text/codec.h"

#include <QStringDecoder>

namespace tools::sql_commands {

namespace {

QString decodificaFileComandi(const QByteArray& contenuto) {
  if (contenuto.startsWith("\xEF\xBB\xBF")) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return utf8.decode(QByteArrayView(contenuto).sliced(3));
  }
  bool alti = false;
  for (const char c : contenuto) {
    if (static_cast<unsigned char>(c) > 127) {
      alti = true;
      break;
    }
  }
  if (alti) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString testo = utf8.decode(contenuto);
    if (!utf8.hasError()) return testo;
  }
  return platform::text::fromWindows1252(contenuto);
}

}  // namespace

QStringList Leggi_Righe_Comandi(const QByteArray& contenuto) {
  const QString testo = decodificaFileComandi(contenuto);
  QStringList righe;
  QString corrente;
  bool aperta = false;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const QChar c = testo.at(i);
    if (c == QLatin1Char('\r')) {
      righe.append(corrente);
      corrente.clear();
      aperta = false;
      if (i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('\n')) ++i;
    } else {
      corrente += c;
      aperta = true;
    }
  }
  if (aperta) righe.append(corrente);
  return righe;
}

QString Rifila_Spazi(const QString& riga) {
  qsizetype inizio = 0;
  qsizetype fine = riga.size();
  while (inizio < fine && riga.at(inizio) == QLatin1Char(' ')) ++inizio;
  while (fine > inizio && riga.at(fine - 1) == QLatin1Char(' ')) --fine;
  return riga.mid(inizio, fine - inizio);
}

Tipo_Riga Classifica_Riga(const QString& riga) {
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
  const qsizetype spazio = testo.indexOf(QLatin1Char(' '));
  if (spazio < 0) return false;
  origine = Rifila_Spazi(testo.left(spazio + 1));
  destinazione = Rifila_Spazi(testo.mid(spazio));
  return true;
}

}  // namespace tools::sql_commands
