#pragma once

// The element vocabulary of the XML returns (Elementi.txt in the program's folder) and the line
// builder of the monthly returns: an element code, a tag kind, a level and a value give one line
// of the file, named by the vocabulary.

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The sections of the vocabulary that the monthly returns read (`Tp_Tb`).
inline constexpr int Tabella_Emens = 0;  // "TABELLA ELEMENTI EMENS"; any other value the DMA's
inline constexpr int Tabella_Dma = 1;    // "TABELLA ELEMENTI DMA"
// The sections of the liquidation window's files: the SIDI liquidations and the SPT accessory pay.
// Their code 001 is the XML declaration ("?xml ... ?").
inline constexpr int Tabella_Liquidazioni = 2;  // "TABELLA ELEMENTI EXPORT LIQUIDAZIONI"
inline constexpr int Tabella_Pre1996 = 3;       // "TABELLA ELEMENTI PRE1996"
// The sections of the central-payroll (NoiPA) files.
inline constexpr int Tabella_Cu_Accessori = 4;  // "TABELLA ELEMENTI COMPETENZE ACCESSORIE"
inline constexpr int Tabella_Cu_Stipendi = 5;   // "TABELLA ELEMENTI STIPENDI SUPPLENTI"

// Tag kinds (`Codice_Tag_Emens`).
inline constexpr int Tag_Apertura = 0;      // <N>
inline constexpr int Tag_Valore = 1;        // <N>V</N>
inline constexpr int Tag_Chiusura = 2;      // </N>
inline constexpr int Tag_Elimina = 3;       // <N Elimina="S">
inline constexpr int Tag_Tipo = 4;          // <N Tipo="1">
inline constexpr int Tag_Composizione = 5;  // <N Composizione="C">
inline constexpr int Tag_Giorno = 6;        // <N GG="V">
inline constexpr int Tag_Causale = 7;       // <N CausaleVariazione="V">

// The file name the vocabulary is delivered with.
inline constexpr char Nome_File_Elementi[] = "Elementi.txt";

// The names of the elements, by code, of the sections. Read once when a run starts and kept
// for that run: a change of the file is seen by the next run.
class Vocabolario_Emens {
 public:
  Vocabolario_Emens() = default;
  // A copy keeps the number of the names it copies (see Serie); there is no move, which would leave
  // the number behind with no names.
  Vocabolario_Emens(const Vocabolario_Emens&) = default;
  Vocabolario_Emens& operator=(const Vocabolario_Emens&) = default;

  // Reads the four sections of `file` (Windows-1252, INI form). A missing file gives an empty
  // vocabulary, whose every line is empty; the run's own check tells the person beforehand. A file
  // damaged (a line that is no section, comment or key, or a name in the two sections that is no
  // XML element name) throws platform::Errore 321 naming the file and the line.
  static Vocabolario_Emens Leggi(const QString& file);
  // The vocabulary of the install: Elementi.txt in the program's folder, whatever the case of its
  // name. A file that cannot be read is told ("Si è verificato l'errore" + number + "Prepara_File",
  // then the reason when it has one of its own) and gives an empty vocabulary.
  // With `letto`, it tells whether the file could be read (a missing file counts as read).
  static Vocabolario_Emens Leggi_Installazione(platform::Ambiente& ambiente, bool* letto = nullptr);
  // The two central-payroll sections of the installed vocabulary alone, as the settings reader finds
  // them: a damaged line elsewhere, or one of their keys without a name, leaves only that name out
  // (its element an empty line), so a file for the central payroll is never held up by another
  // return's section. A missing file gives an empty vocabulary.
  static Vocabolario_Emens Leggi_Cedolino_Unico(platform::Ambiente& ambiente);
  static Vocabolario_Emens Leggi_Cedolino_Unico(const QString& file);

  // The element name of `codice` in the section `Tp_Tb`; empty when it has none.
  QString Nome(int Tp_Tb, const QString& codice) const;
  // The same without a copy: nullptr when it has none.
  const QString* Nome_Trovato(int Tp_Tb, const QString& codice) const;
  void Imposta(int Tp_Tb, const QString& codice, const QString& nome);

  // The number of these names: no other vocabulary has it unless it is a copy of them, and a change
  // of a name gives a new one. Lines made from them once can be given again while it stays.
  std::uint64_t Serie() const { return serie_; }

 private:
  static std::uint64_t nuovaSerie();
  QHash<QString, QString>& nomiSezione(int Tp_Tb);
  const QHash<QString, QString>& nomiSezione(int Tp_Tb) const;
  // The names of the codes of three digits, the returns' own, by their number: a return asks for
  // one on every line it writes. Made from the section's names, and changed with them.
  struct Per_Numero {
    std::vector<QString> nomi;  // empty until the section has a code of three digits
  };
  Per_Numero& perNumero(int Tp_Tb);
  const Per_Numero& perNumero(int Tp_Tb) const;
  void indicizza(int Tp_Tb);

  QHash<QString, QString> emens_;
  QHash<QString, QString> dma_;
  QHash<QString, QString> liquidazioni_;
  QHash<QString, QString> pre1996_;
  QHash<QString, QString> cu_accessori_;
  QHash<QString, QString> cu_stipendi_;
  std::array<Per_Numero, 6> perNumero_;
  std::uint64_t serie_ = nuovaSerie();
};

// The full name of the installed vocabulary (the name as found in the folder, else as delivered).
QString File_Elementi(platform::Ambiente& ambiente);

// One line of an XML return: `Ind_El` TABs and the tag of kind `Tp_El` for the element that
// `Cod_El` names in section `Tp_Tb`; `Val_El` is the value of kinds 1, 6 and 7 and `Composizione`
// the attribute of kind 5. Values are written as handed in (the writers escape them). An element
// without a name gives an empty line; a kind outside 0 to 7 gives the indentation alone.
void Crea_Riga_Emens(const Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                     int Ind_El, const QString& Val_El, QString& Riga_El, const QString& Composizione = {});
// The same line put at the end of `testo` (nothing for an element without a name), for a writer
// that gathers a declaration's lines in one text; `fine` follows it (alone for an element without
// a name), put in with the line.
void Accoda_Riga_Emens(const Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                       int Ind_El, const QString& Val_El, QString& testo, const QString& Composizione = {},
                       QLatin1StringView fine = {});

}  // namespace returns::monthly
