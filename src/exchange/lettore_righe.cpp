/*
 * Steps through the lines of an exchange file, or of a list held in memory, and splits the current
 * one into checked fields. prossima() moves the position, and riga() and rigaByte() then produce
 * the text or the bytes of that line on demand. Campi_Riga takes its fields from the reader's
 * current line and refuses through that same reader, which throws Rifiuto_Riga. The reader must
 * therefore outlive it and stay on the line, or a refusal would give the wrong number.
 */
#include "exchange/lettore_righe.h"

#include "exchange/importazione.h"
#include "exchange/riga_delimitata.h"
#include "platform/text/codec.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"

namespace exchange {

Rifiuto_Riga::Rifiuto_Riga(const QString& testo) : std::runtime_error(testo.toStdString()), testo_(testo) {}

Lettore_Righe::Lettore_Righe(const QString& percorso, const QString& nome)
    : flusso_(std::make_unique<platform::text::LineStream>(percorso)), percorso_(percorso), nome_(nome) {
  tutte_ = long(flusso_->countLines());
}

Lettore_Righe::Lettore_Righe(const QStringList& righe, const QString& nome) : nome_(nome) {
  // A line handed in with line ends of its own is split as the file would be.
  for (const QString& r : righe) {
    QString t = r;
    // CR LF goes first: replacing CR alone before it would make two line ends out of one and shift
    // the numbering.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    righe_ << t.split(QLatin1Char('\n'));
  }
}

// There is no list or stream behind this reader, so prossima() returns false at once and clears
// the line; read the fields without calling it.
Lettore_Righe::Lettore_Righe(const QString& riga, long numero, const QString& nome)
    : nome_(nome), riga_(riga), numero_(numero) {}

// Defined here because the unique_ptr needs the complete LineStream, which the header only
// declares.
Lettore_Righe::~Lettore_Righe() = default;

namespace {

bool soloBlanchiLettore(const QString& riga) {
  for (QChar c : riga)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

bool soloBlanchiLettore(QByteArrayView riga) {
  for (const char c : riga)
    if (c != ' ') return false;
  return true;
}

}  // namespace

QByteArrayView Lettore_Righe::rigaByte() const {
  if (flusso_) return flusso_->bytes();
  // Encoded once and kept until prossima() clears it.
  if (rigaByte_.isNull() && !riga_.isEmpty()) rigaByte_ = platform::text::toWindows1252(riga_);
  return rigaByte_;
}

const QString& Lettore_Righe::riga() const {
  if (daDecodificare_) {
    riga_ = platform::text::fromWindows1252(flusso_->bytes());
    daDecodificare_ = false;
  }
  return riga_;
}

bool Lettore_Righe::prossima() {
  // Without this, rigaByte() would go on giving the bytes of the line before.
  rigaByte_.clear();
  if (flusso_) {
    while (numero_ < tutte_ && flusso_->next()) {
      ++numero_;
      // A blank line is skipped after it has been counted, so the numbers match the lines of the
      // file.
      if (soloBlanchiLettore(flusso_->bytes())) continue;
      daDecodificare_ = true;
      return true;
    }
    daDecodificare_ = false;
    riga_.clear();
    numero_ = tutte_ + 1;
    return false;
  }
  while (numero_ < righe_.size()) {
    riga_ = righe_.at(numero_);
    ++numero_;
    if (!soloBlanchiLettore(riga_)) return true;
  }
  riga_.clear();
  numero_ = righe_.size() + 1;
  return false;
}

bool Lettore_Righe::vuoto() const {
  if (flusso_) {
    // A second stream does the looking, so the reader's own position does not move.
    platform::text::LineStream flusso(percorso_);
    while (flusso.next())
      if (!soloBlanchiLettore(flusso.bytes())) return false;
    return true;
  }
  for (const QString& r : righe_)
    if (!soloBlanchiLettore(r)) return false;
  return true;
}

void Lettore_Righe::rifiuta(int campo, const QString& motivo) const {
  throw Rifiuto_Riga(Errore_Riga(nome_, numero_, campo, motivo));
}

Campi_Riga::Campi_Riga(const Lettore_Righe& lettore, QChar br, int attesi, int primo)
    : lettore_(lettore), campi_(Riga_Delimitata::dividi(lettore.riga(), br)), primo_(primo) {
  // Points at the first missing field: with 3 found and numbering from 1, field 4. The check
  // precedes the resize, after which quanti() would no longer be the number found.
  if (campi_.size() < attesi) lettore_.rifiuta(quanti() + primo_, Motivo_Campi_Mancanti(quanti(), attesi));
  campi_.resize(attesi);
}

// `pos` must lie between primo_ and primo_ + attesi - 1; the index is not checked further.
const QString& Campi_Riga::testo(int pos) const {
  return campi_.at(pos - primo_);
}

const QString& Campi_Riga::testo(int pos, int larghezza) const {
  const QString& t = testo(pos);
  if (platform::text::characterCount(t) > larghezza) lettore_.rifiuta(pos, Motivo_Testo_Lungo(larghezza));
  return t;
}

const QString& Campi_Riga::codiceFiscale(int pos, int larghezza) const {
  const QString& t = testo(pos, larghezza);
  if (t.isEmpty()) lettore_.rifiuta(pos, Motivo_Codice_Fiscale_Mancante());
  return t;
}

std::optional<QDate> Campi_Riga::data(int pos) const {
  const QString& t = testo(pos);
  if (t.isEmpty()) return std::nullopt;
  const std::optional<QDate> d = platform::text::parseDate(t);
  if (!d) lettore_.rifiuta(pos, Motivo_Data(t));
  return d;
}

std::optional<long long> Campi_Riga::numero(int pos) const {
  const QString& t = testo(pos);
  if (t.isEmpty()) return std::nullopt;
  // Eighteen digits always fit a long long, whose largest value has nineteen, so the conversion
  // below cannot overflow.
  bool ok = t.size() <= 18;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) ok = false;
  if (!ok) lettore_.rifiuta(pos, Motivo_Numero(t));
  return t.toLongLong();
}

}  // namespace exchange
