#include "exchange/riga_delimitata.h"

#include "exchange/importazione.h"
#include "platform/text/codec.h"

namespace exchange::Riga_Delimitata {

namespace {

// Leading and trailing blanks go; a tab or another space character is part of the value.
QString senzaBlanchiRiga(QStringView testo) {
  qsizetype inizio = 0;
  qsizetype fine = testo.size();
  while (inizio < fine && testo[inizio] == QLatin1Char(' ')) ++inizio;
  while (fine > inizio && testo[fine - 1] == QLatin1Char(' ')) --fine;
  return testo.mid(inizio, fine - inizio).toString();
}

// Where field `indice` stands, in a line's text or its bytes: from `inizio` to the separator at
// `fine`; false without it.
template <class Riga, class Separatore>
bool trovaCampo(const Riga& riga, Separatore br, qsizetype indice, qsizetype& inizio, qsizetype& fine) {
  inizio = 0;
  for (qsizetype k = 0; k < indice; ++k) {
    const qsizetype dopo = riga.indexOf(br, inizio);
    if (dopo < 0) return false;
    inizio = dopo + 1;
  }
  fine = riga.indexOf(br, inizio);
  return fine >= 0;
}

}  // namespace

QByteArrayView campoVisto(QByteArrayView riga, char br, qsizetype indice) {
  qsizetype inizio = 0;
  qsizetype fine = 0;
  if (indice < 0 || !trovaCampo(riga, br, indice, inizio, fine)) return {};
  while (inizio < fine && riga[inizio] == ' ') ++inizio;
  while (fine > inizio && riga[fine - 1] == ' ') --fine;
  return riga.sliced(inizio, fine - inizio);
}

QString campo(QByteArrayView riga, char br, qsizetype indice) {
  const QByteArrayView visto = campoVisto(riga, br, indice);
  return visto.isNull() ? QString() : platform::text::fromWindows1252(visto);
}

QString campoComeScritto(QByteArrayView riga, char br, qsizetype indice, const QString& altrimenti) {
  qsizetype inizio = 0;
  qsizetype fine = 0;
  if (indice < 0 || !trovaCampo(riga, br, indice, inizio, fine)) return altrimenti;
  return platform::text::fromWindows1252(riga.sliced(inizio, fine - inizio));
}

QStringList senzaBlanchi(const QStringList& scritti) {
  QStringList campi;
  campi.reserve(scritti.size());
  for (const QString& s : scritti) {
    const bool blanchi = !s.isEmpty() && (s.front() == QLatin1Char(' ') || s.back() == QLatin1Char(' '));
    campi << (blanchi ? senzaBlanchiRiga(s) : s);
  }
  return campi;
}

QString campo(const QString& riga, QChar br, qsizetype indice) {
  qsizetype inizio = 0;
  qsizetype fine = 0;
  if (indice < 0 || !trovaCampo(riga, br, indice, inizio, fine)) return QString();
  return senzaBlanchiRiga(QStringView(riga).mid(inizio, fine - inizio));
}

QString campoComeScritto(const QString& riga, QChar br, qsizetype indice, const QString& altrimenti) {
  qsizetype inizio = 0;
  qsizetype fine = 0;
  if (indice < 0 || !trovaCampo(riga, br, indice, inizio, fine)) return altrimenti;
  return riga.mid(inizio, fine - inizio);
}

QString unisci(const QStringList& campi, QChar br) {
  QString riga;
  for (const QString& campo : campi) {
    riga += campo;
    riga += br;
  }
  return riga;
}

QString unisciPuliti(const QStringList& campi, QChar br, int& sostituiti) {
  QString riga;
  accodaPuliti(riga, campi, br, sostituiti);
  return riga;
}

void accodaPuliti(QString& riga, const QStringList& campi, QChar br, int& sostituiti) {
  // The line's room is made once and each value copied into it, what the cleaning changes put
  // right in the copy.
  qsizetype posizione = riga.size();
  qsizetype lunghezza = campi.size();
  for (const QString& campo : campi) lunghezza += campo.size();
  riga.resize(posizione + lunghezza);
  QChar* const fuori = riga.data();
  for (const QString& campo : campi) {
    Copia_Pulita(fuori + posizione, campo, campo.size(), br, sostituiti);
    posizione += campo.size();
    fuori[posizione++] = br;
  }
}

void accodaPulito(QString& riga, const QString& valore, QChar br, int& sostituiti) {
  // A clean value, nearly every one, is added as it is, without a copy of it made first.
  if (Primi_Puliti(valore, br) == valore.size())
    riga += valore;
  else
    riga += Pulisci_Valore(valore, br, sostituiti);
  riga += br;
}

QStringList dividi(const QString& riga, QChar br) {
  QStringList campi;
  qsizetype inizio = 0;
  for (;;) {
    const qsizetype fine = riga.indexOf(br, inizio);
    if (fine < 0) break;
    campi << senzaBlanchiRiga(QStringView(riga).mid(inizio, fine - inizio));
    inizio = fine + 1;
  }
  return campi;
}

QStringList dividiComeScritti(const QString& riga, QChar br) {
  // Made at its size: a list grown field by field is made again several times for a long line.
  QStringList campi;
  campi.reserve(riga.count(br));
  qsizetype inizio = 0;
  for (;;) {
    const qsizetype fine = riga.indexOf(br, inizio);
    if (fine < 0) break;
    campi << riga.mid(inizio, fine - inizio);
    inizio = fine + 1;
  }
  return campi;
}

}  // namespace exchange::Riga_Delimitata
