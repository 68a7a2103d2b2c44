#pragma once

// Damaged copies of a sound file, for the tests that feed a reader of outside files what a disk, a
// transfer or a person's editor may leave: the file cut short, bytes changed, lines doubled or
// dropped, line ends mixed, the text in UTF-8 instead of Windows-1252, nothing at all, a line far
// too long. The same seed gives the same copies on every machine, so a failure can be repeated.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace support {

// One damaged copy: its bytes, and what was done to the sound file (shown when a test fails).
struct Mutazione {
  int numero = 0;
  QByteArray dati;
  QString descrizione;
};

// A text file is damaged line by line as well; a binary one (a workbook) only byte by byte and
// block by block.
enum class Tipo_File { Testo, Binario };

// Copy `numero` of `sano` with one to eight bytes changed and nothing else: its size and its frame
// kept, the damage lies inside what the frame holds (a workbook whose container still reads). The
// same seed and number give the same copy.
Mutazione Byte_Cambiati(const QByteArray& sano, quint32 seme, int numero);

class Mutatore {
 public:
  // With the seed of the run (see Seme()).
  explicit Mutatore(QByteArray sano, Tipo_File tipo = Tipo_File::Testo);
  Mutatore(QByteArray sano, Tipo_File tipo, quint32 seme);

  // Copy `numero`: 0 is the empty file, 1 the sound file with a huge line in it, every other one
  // one to three damages drawn from the seed and the number.
  Mutazione operator()(int numero) const;

  quint32 seme() const { return seme_; }
  const QByteArray& sano() const { return sano_; }
  Tipo_File tipo() const { return tipo_; }

  // The seed of the run: BRONDAL_SEME_MUTAZIONI when set (to repeat a failure or try others), else
  // a fixed one.
  static quint32 Seme();

 private:
  QByteArray sano_;
  Tipo_File tipo_;
  quint32 seme_;
};

// The damages every reader is fed by name, made the same way on every run from the sound text
// file: cut in half, inside its last line and inside a UTF-8 sequence, its last line end lost, NUL
// bytes, the first and the last line removed or doubled, a blank line inserted, a 10 kB field,
// the separators changed, the whole text in UTF-8 or behind a byte-order mark, CR-only and LF-only
// line ends, numbers and dates out of range, the first line alone. Each has a negative number
// (-1, -2, ...) so that it is never taken for a seeded copy.
QList<Mutazione> Danni_Nominati(const QByteArray& sano);

// Runs `prova` on copies 0 to `quante` - 1, each under a trace naming the seed and the damage.
// It stops at the first copy that fails, so one fault gives one report that can be repeated with
// the seed shown. With BRONDAL_TEMPI_MUTAZIONI set it also prints the slowest copy and its time.
void Per_Ogni_Mutazione(const Mutatore& mutatore, int quante,
                        const std::function<void(const Mutazione&)>& prova);

// The named damages of the mutator's sound file first, then its copies 0 to `quante` - 1, each as
// Per_Ogni_Mutazione runs them (a text file; a binary one gets the seeded copies alone).
void Per_Ogni_Danno(const Mutatore& mutatore, int quante, const std::function<void(const Mutazione&)>& prova);

}  // namespace support
