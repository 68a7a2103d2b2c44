#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace textbooks {

// A sheet holds 66 lines; a copy takes 66, 33 or 22 of them, the last 6 its footer.
inline constexpr int Righe_Foglio_Cedola = 66;
inline constexpr int Righe_Piede_Cedola = 6;
// The most lines of text above the footer (top lines, 11 fixed lines and the books).
inline constexpr int Massimo_Righe_Testo_Cedola = Righe_Foglio_Cedola - Righe_Piede_Cedola;
// The widths the independent checks know: book rows, signature lines, cutting line.
inline constexpr int Larghezza_Firme_Cedola = 128;
inline constexpr int Larghezza_Taglio_Cedola = 130;

// The table of the class's books, as every voucher of the run prints it.
struct Tabella_Libri {
  QString Regola;  // heading line 5: the rule
  QString Titoli;  // heading line 6: the column titles
  QString Vuota;   // heading line 8: the blank row, which stands for an exempted religion book
  // One row per book, 131 characters with the fixed columns; a religion book carries its subject id.
  struct Libro {
    QString Riga;
    QString Materia_Religione;
  };
  QList<Libro> Libri;
};

// What the window gives every voucher of a run.
struct Impostazioni_Cedola {
  int Copie = 3;                  // the number in N_Copie
  bool Fogli_Distinti = false;    // St_x_Foglio
  int Interlinee_Testa = 0;       // the number in N_Int_Testa, used only with St_x_Foglio
  bool Comune_Residenza = false;  // St_Comune_Res
  bool Dati_Residenza = false;    // St_Residenza
  QString Comune;                 // the town obliged to supply the books
  QString Firme;                  // Firme_Su_Ced
  QString Data_Stampa;            // DT_Stampa, as typed
  QString Anno_1;
  QString Anno_2;
  QString Scuola;  // the school entry from its 8th character: type and name
  QString Classe_Des;
};

// The pupil of one voucher, with the texts already read.
struct Alunno_Cedola {
  QString Sesso;
  QString Cognome;
  QString Nome;
  QString Data_Nascita;  // "dd/mm/yyyy", or empty
  QString Comune_Nascita;
  QString Provincia_Nascita;
  QString Comune_Residenza;
  QString Indirizzo;
  std::array<QString, 3> Esoneri;
};

// One pupil's voucher: its lines and the markers the printing of each copy needs (1-based line
// numbers, as the layout counts them).
struct Cedola {
  QStringList Righe;
  int Punt_Pr_Ced = 0;  // the voucher-number line
  int Punt_Libri = 0;   // the first line of the book table
  int Punt_r_ta = 0;    // the coupon caption
  // The copies that do not fit on the first sheet beside the others.
  int Correttivo = 0;
};

// Lays out the voucher `numero` (the number in N_Ultima_Ced already raised) of the pupil. The
// copies must be at least 1 and the text above the footer at most 60 lines: the window refuses a
// run otherwise; here a breach throws platform::Errore 9.
Cedola Prepara_Cedola(const Impostazioni_Cedola& imp, const Alunno_Cedola& alunno, const Tabella_Libri& libri,
                      const QString& numero);

// The lines of copy `copia` (1 first): the copy digit on the voucher-number line and the coupon
// caption of the copy, patched into the voucher as the next copies find it.
QStringList Stampa_Cedola(Cedola& cedola, int copia);

// The lines of text above the footer for `libri` books: the top lines (with separate sheets), the 11
// fixed lines and the books.
int Righe_Testo_Cedola(const Impostazioni_Cedola& imp, int libri);

// The coupon caption of a copy.
QString Didascalia_Tagliando(int copia);

}  // namespace textbooks
