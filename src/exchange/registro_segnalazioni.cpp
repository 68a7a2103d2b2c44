/*
 * Gathers the log lines of a run in memory and writes them out in one go. Each entry goes through
 * aggiungi(), which packs it behind its length and compresses the buffer once it is full;
 * perOgniRiga() is the way back, and the list, the text and the file are all built on it. The two
 * must agree on the packing, so a change to one needs the same change in the other.
 */
#include "exchange/registro_segnalazioni.h"

#include "exchange/file_scambio.h"
#include "platform/forms/host.h"

#include <QDir>

namespace exchange {

namespace {

// The packed entries gathered before a block is compressed.
constexpr qsizetype kBlocco = 1024 * 1024;

}  // namespace

void Registro_Segnalazioni::aggiungi(const QString& riga) {
  const QByteArray testo = riga.toUtf8();
  const quint32 n = quint32(testo.size());
  // The length is in UTF-8 bytes, not characters, high byte first: 300 is stored as 0, 0, 1, 44.
  const char misura[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
  corrente_.append(misura, 4).append(testo);
  // Tested after a whole entry is added, so no entry is split between two blocks and each block
  // can be read by itself.
  if (corrente_.size() < kBlocco) return;
  blocchi_ << qCompress(corrente_, 1);
  corrente_.clear();
}

bool Registro_Segnalazioni::perOgniRiga(const std::function<bool(const QString&)>& ogni) const {
  const auto blocco = [&ogni](const QByteArray& b) {
    for (qsizetype i = 0; i + 4 <= b.size();) {
      // A plain char may be signed; without the step through quint8 a byte of 200 would spread its
      // sign over the higher bytes of the length.
      const auto u = [&b](qsizetype k) { return quint32(quint8(b.at(k))); };
      const qsizetype n = qsizetype(u(i) << 24 | u(i + 1) << 16 | u(i + 2) << 8 | u(i + 3));
      if (!ogni(QString::fromUtf8(b.constData() + i + 4, n))) return false;
      i += 4 + n;
    }
    return true;
  };
  // The compressed blocks are older than corrente_, so this order gives the entries as they arose.
  for (const QByteArray& b : blocchi_)
    if (!blocco(qUncompress(b))) return false;
  return blocco(corrente_);
}

QStringList Registro_Segnalazioni::righe() const {
  QStringList r;
  perOgniRiga([&r](const QString& riga) {
    r << riga;
    return true;
  });
  return r;
}

void Registro_Segnalazioni::intestazione(const QString& testo) {
  aggiungi(testo);
}

void Registro_Segnalazioni::avviso(const QString& testo) {
  aggiungi(QStringLiteral("- ") + testo);
  ++okErrori_;
}

void Registro_Segnalazioni::avvisa(platform::Host& host, const QString& titolo, bool silente,
                                   const QString& testo) {
  if (!silente) host.messageBox(testo, platform::mb::Information, titolo);
  avviso(testo);
}

void Registro_Segnalazioni::risposta(const QString& domanda) {
  aggiungi(QStringLiteral("- ") + domanda + QStringLiteral(" Si"));
  ++okErrori_;
}

QString Registro_Segnalazioni::testo() const {
  QString t;
  perOgniRiga([&t](const QString& r) {
    t += r + QStringLiteral("\r\n");
    return true;
  });
  return t;
}

QString Registro_Segnalazioni::Percorso(const QString& cartella) {
  return QDir(cartella).filePath(Nome_File());
}

bool Registro_Segnalazioni::scrivi(platform::Host& host, const QString& titolo,
                                   const output::Testi_Disco& testi, const QString& cartella) const {
  File_Scambio file(host, titolo, testi, Percorso(cartella));
  file.perLaPersona();
  // A line that cannot be written ends the walk, and chiudi() is then not reached.
  if (!perOgniRiga([&file](const QString& r) { return file.scrivi(r); })) return false;
  return file.chiudi();
}

}  // namespace exchange
