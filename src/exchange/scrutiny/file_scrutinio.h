#pragma once

// The offline-scrutiny file (".scr"): an INI-form file, Windows-1252, lines ended by CR LF, that
// carries one class, one school year, one time fraction and one study plan out to the offline
// scrutiny program and carries the decided votes, conduct judgements and overall evaluations back.
//
// Sections: "STUDENTI" (a key "Stu_" + student code per student, written as each student is done),
// then "CLASSI E PIANI STUDIO" (Release_Programma, Anno_Scolastico, Codice_Scuola, Ordine_Scuola,
// Frazione_Temporale, Classe, "Materie_" + study plan, in this order); the returned file adds
// "GIUDIZI COMPORTAMENTO" ("Giudizio_" + code) and "VALUTAZIONE" ("Valutazione_" + code), their
// line breaks written as "||".
//
// Fixed-width values:
//   Classe         class id (10) + class entry (30) + one student entry (12) per student
//   student entry  study plan (4) + student code (8)
//   subject entry  subject id (10) + flags s, o, p, a + description (30) + flag tm + flag ce
//   Stu_ value     surname + " " + first name (30) + one vote entry (21) per subject
//   vote entry     subject id (10) + four two-character vote codes (8) + absence hours (3)

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace exchange::scrutiny {

inline const QString Sezione_Classi_Scr = QStringLiteral("CLASSI E PIANI STUDIO");
inline const QString Sezione_Studenti_Scr = QStringLiteral("STUDENTI");
inline const QString Sezione_Giudizi_Scr = QStringLiteral("GIUDIZI COMPORTAMENTO");
inline const QString Sezione_Valutazione_Scr = QStringLiteral("VALUTAZIONE");

// "Scuola_" + school + "_Classe_" + class (course year and section) + "_FT_" + fraction + "_" + k + ".scr"
QString Nome_File_Scr(const QString& scuola, const QString& classe, const QString& frazione, int k);

// The text left-aligned in `larghezza` characters: filled with blanks or cut.
QString Campo_Scr(const QString& testo, int larghezza);
// A value as the file can hold it on one line of a key: "=", CR and LF each become a blank.
QString Valore_Scr(const QString& testo);

QString Intestazione_Classe_Scr(const QString& idClasse, const QString& voceClasse);
QString Voce_Studente_Scr(const QString& piano, const QString& alunno);
QString Voce_Materia_Scr(const QString& materia, const QString& flags, const QString& descrizione,
                         const QString& flagTm, const QString& flagCe);
// `codiciVoto` the eight characters of the four codes, `ore` the three digits.
QString Voce_Voti_Scr(const QString& materia, const QString& codiciVoto, const QString& ore);
QString Valore_Studente_Scr(const QString& cognome, const QString& nome, const QString& partiVoti);

// The header values of "CLASSI E PIANI STUDIO" other than Classe and Materie_.
struct Testata_Scr {
  QString release;     // Versione_Programma + Data_Versione
  QString anno;        // Anno_Sc1 + "/" + Anno_Sc2
  QString scuola;      // the school entry
  QString ordine;      // the school order
  QString frazione;    // the time-fraction entry
};

// One file built whole in memory, as successive profile writes of its keys would leave it.
class Scrittore_Scr {
 public:
  void studente(const QString& codice, const QString& valore);
  void classi(const Testata_Scr& testata, const QString& classe, const QString& piano, const QString& materie);
  bool vuoto() const { return studenti_ == 0; }
  // The text of the file (each line ended by CR LF).
  QString testo() const;
  // The lines, without their ends.
  QStringList righe() const;

 private:
  QString testo_;
  int studenti_ = 0;
};

// The turn of the "||" of a returned text into CR LF, leftmost first ("|||" gives CR LF + "|").
QString Ripristina_A_Capo(QString testo);

// A returned file as the reader finds it: every value trimmed, a missing key "" (as the profile
// functions read it: the first section of a name, in it the first key of a name, either without
// regard to case). `errore` holds the refusal text (Errore_Riga) of a file that is not an
// offline-scrutiny file: a line neither a section, a comment nor a key, a last line cut short, a
// character no Windows-1252 text holds. The text is held once, with the place of each key's value.
struct Contenuto_Scr {
  QString errore;
  QString anno, scuola, ordine, frazione, classe;
  QString valore(const QString& sezione, const QString& chiave) const;
  // The line (from 1) the value of the key is read from.
  std::optional<qsizetype> riga(const QString& sezione, const QString& chiave) const;

  struct Voce {
    qsizetype riga = 0;
    qsizetype inizio = 0, lunghezza = 0;  // the value in the text, after its "="
  };
  QString testo;
  QHash<QString, Voce> voci;  // by section and key, case-folded, joined by a line end
};
// `testo` decoded from the file's bytes; `nome` the file's name for the refusal.
Contenuto_Scr Analizza_Scr(const QString& testo, const QString& nome);
// Reads the file `percorso` (native). A file that cannot be read (missing, a folder) or holds
// nothing is refused naming `percorso` (Errore_File, Errore_File_Vuoto).
Contenuto_Scr Leggi_File_Scr(const QString& percorso, const QString& nome);

// The student codes of a Classe value: the entries from position 41, twelve characters each; their
// number is the length over 12 rounded half to even, the code the characters 5 to 12 of an entry.
QStringList Codici_Studenti_Scr(const QString& classe);

}  // namespace exchange::scrutiny
