#pragma once

#include "output/conversione_xlsx.h"
#include "platform/forms/host.h"
#include "platform/text/textfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringView>

#include <QList>

#include <array>
#include <memory>
#include <optional>

namespace platform {
class Ambiente;
class Printer;
}  // namespace platform

namespace output {

// The devices a report writes to (`Tipo_Dispositivo`).
inline constexpr int Dispositivo_Stampante = 1;
inline constexpr int Dispositivo_Video = 2;
inline constexpr int Dispositivo_File = 3;

// The preview file: fixed records, no line ends, 66 to a page. A record is as long as the widest
// line of the run, never shorter than 132 characters, so no column is lost on the screen. The file
// is the suite's own, never given to anyone: it keeps every letter as the print built it, each
// character in two bytes (UTF-16, the machine's byte order), as the PDF of the same print shows it.
inline const QString Nome_File_Video = QStringLiteral("videotmp.txt");
inline constexpr int Lunghezza_Record_Video = 132;
inline constexpr int Righe_Pagina_Video = 66;
inline constexpr int Byte_Carattere_Video = 2;

// `out` becomes the preview's record of `Testo`: cut to its first `Larghezza` characters or padded
// with blanks, in the room `out` already has. A pair of surrogates the cut would split is a blank.
void Codifica_Record_Video(QByteArray& out, QStringView Testo, qsizetype Larghezza);
// The characters of preview records, as written.
QString Decodifica_Video(QByteArrayView Record);

// The smallest size the printer's fixed-pitch font takes to fit a wide line on the sheet.
inline constexpr double Punti_Minimi_Stampante = 5;

// What a window gives the device for one run. The name is the one its save dialog proposes
// ("Stampa_Dipendenti_20240131.xls"; on the PDF printer the same name with ".pdf"); the caption is
// the title of the device's own messages. Each run brings its own: nothing is left for the next one.
struct Stampa_Finestra {
  QString Nome_File_Proposto;
  QString Titolo;
  // The file stays a text file whatever the separator: every line goes in as built (rule lines
  // too), no workbook is made at the close, and a chosen workbook's name (".xls", ".xlsx", any
  // case) ends in ".txt"; any other chosen name is kept as it stands.
  bool Solo_Testo = false;
  // On the printer, a line that would pass the printable height goes on a new page, and the lines
  // after it follow there: for a report whose pages may run longer than the sheet (it has no page
  // control of its own, or one counting more lines than the sheet holds).
  bool Continua_Su_Nuova_Pagina = false;
};

// The font of the printer's lines over the run's own, as a text template's commands set it: a size
// in points (0: the run's, fitted to its widest line), bold (unset: the run's), italic, underline,
// strike-out. Columns and lines keep the run's measures whatever the font.
struct Carattere_Riga {
  double Punti = 0;
  std::optional<bool> Grassetto;
  bool Corsivo = false;
  bool Sottolineato = false;
  bool Barrato = false;

  bool operator==(const Carattere_Riga&) const = default;
};

// A line of the printer's run, kept until the close lays the pages out, in the font it was
// written in.
struct Riga_Stampante_Run {
  int Colonna = 1;
  int Riga = 0;
  QString Testo;
  Carattere_Riga Carattere{};
};

// The output device of the running report and the printer set-up, one per program (the device
// "globals"). Forms set Tipo_Dispositivo, Separatore and Tipo_Carattere_Richiesto before
// Init_Dispositivo and read the rest.
struct Stato_Dispositivo {
  int Tipo_Dispositivo = 0;
  // The separator of the report's columns (`Br`): with TAB (or a proposed workbook's name, which
  // forms give only to TAB reports) the file device writes the text under the chosen name with
  // ".txt", whatever its extension, and the close makes the workbook of that name.
  QString Separatore = QStringLiteral("|");
  // The window of the run in progress, from Init_Dispositivo to the close.
  Stampa_Finestra Finestra;

  // Character kinds: "n" normal, "c" compressed. A request ("n" for 80 columns) is applied and
  // emptied by Init_Dispositivo on the printer; the kind it replaced waits in the saved one until
  // Ripristina_Carattere.
  QString Tipo_Carattere = QStringLiteral("c");
  QString Tipo_Carattere_Richiesto;
  QString Tipo_Carattere_Salvato;
  // The width of the running print (80, 132 or more), set by Init_Dispositivo: the forms fit their
  // lines to it, so an 80-column print stays 80 columns after the request has been applied.
  int Larghezza_Stampa = 132;
  // The line the run wrote last, whatever the device: a report does not draw a rule right under the
  // same rule.
  QString Ultima_Riga;

  // Lines per page of the open device; top (0) and bottom (1) margins in lines.
  int Righe_Pagina = 66;
  std::array<int, 2> Margini{};

  // From the printer's settings section.
  int Lunghezza_Pagina = 66;
  int Lunghezza_Pagina_O = 48;
  QString Orientamento = QStringLiteral("1");  // "1" portrait, "2" landscape
  QString Font_Normale = QStringLiteral("Courier New");
  QString Font_Compresso = QStringLiteral("Courier New");
  bool Grassetto = false;
  int Indice_Stampante = 0;
  // The printer's section is read once per run of the program; later choices are applied by
  // Frmlstamp itself.
  bool Stampante_Impostata = false;

  // The temporary folder as a native path ending with "/" (set for the preview).
  QString Cartella_Temp;
  // 1 while a preview or text file is open, else 0; its native path.
  int Num_File_Stampa = 0;
  QString Nome_File_Stampa;
  // The workbook a TAB file becomes at the close, and the PDF of a print on the PDF printer.
  QString Nome_File_Xlsx;
  QString Nome_File_Pdf;
  // The workbook's lines as the run built them, every letter as stored (the text file holds them
  // in Windows-1252), and the kinds of its columns the run gave (Colonne_Dispositivo).
  QStringList Righe_Cartella;
  QList<Tipo_Colonna> Tipi_Colonne;

  // Owned by the device: the open files and the position on the page.
  std::unique_ptr<QFile> File_Video;
  platform::text::TextFileWriter File_Testo;
  qint64 Record_Video = 0;
  // The length of the preview file's records so far.
  int Lunghezza_Record = Lunghezza_Record_Video;
  // The preview's record being written: one buffer for the whole run.
  QByteArray Record_In_Scrittura;
  // The preview's records counted as written that are not yet in its file: they wait while its disk
  // has room for a whole block (Video_Al_Sicuro, asked again at each block's first record), and go
  // into the file before anything reads it back.
  QByteArray Video_In_Attesa;
  bool Video_Al_Sicuro = false;
  int Riga_Stampante = 0;
  // The printer's pages of the run: the font is sized to the widest line before the first page.
  QList<QList<Riga_Stampante_Run>> Pagine_Stampante;
  // The font of the printer's next lines; every run begins in its own font.
  Carattere_Riga Carattere_Righe;
  // The run turned the printer's document to landscape (Gira_Orizzontale_Dispositivo): from the
  // page of this index of Pagine_Stampante on (-1: the pages of the job are all as they began).
  bool Girata_Orizzontale = false;
  int Prima_Pagina_Orizzontale = -1;
  // The printer failed in this run and its failure has been reported once: the run's next lines and
  // jobs are dropped, and the close reports no print.
  bool Stampa_Fallita = false;
  // The paused queue the run's jobs wait on ("" when none): the end message says so.
  QString Stampante_In_Pausa;
};

Stato_Dispositivo& dispositivo(platform::Ambiente& env);

// Opens the device of Tipo_Dispositivo for lines of `LunghezzaRiga` characters, for the run of the
// window `Finestra`; the form has set Tipo_Dispositivo, Separatore and Tipo_Carattere_Richiesto.
// Gives 0 when it is open (or, with Risposta 2, when the person cancelled the orientation question)
// and -1 when the run must stop. A printer that is gone or refuses prints is said once here, and
// the run stops. Callers stop on -1 or on Risposta 2. A missing temporary folder is
// the suite's own under the user's cache folder, made and kept in the settings.
int Init_Dispositivo(platform::Ambiente& env, int LunghezzaRiga, int& Risposta,
                     const Stampa_Finestra& Finestra = {});

// Writes one line: at tab column Colonna on the printer (0 or less becomes 1, also in the caller's
// variable), as the next record of the preview (whole: the records widen to the widest line), as a
// text line of the file (with a TAB separator, rule lines beginning with "=" or "-" are left out).
// The printer's lines wait for the close; its document begins at the first line. A printer that
// cannot print there (gone, refusing) is said once, in its own words as before a run, and the run
// ends: platform::Corsa_Finita passes the run's handlers, so nothing more is asked or printed. Other
// errors go to the caller.
void Scrive_Riga_Dispositivo(platform::Ambiente& env, int& Colonna, const QString& Separatore,
                             const QString& Riga);
void Scrive_Riga_Dispositivo(platform::Ambiente& env, const QString& Separatore, const QString& Riga);
// The lines one after the other, as Scrive_Riga_Dispositivo writes each; on the preview, where its
// window of a long run cannot open among them, their records go to the file with one system call
// (a page's heading), all of them in the file when it returns.
void Scrive_Righe_Dispositivo(platform::Ambiente& env, const QString& Separatore, const QStringList& Righe);

// The kinds of the columns of the running print's workbook, in column order, as the print knows
// its fields (a TAB file print; nothing on the other devices). Each run gives its own: the next
// Init_Dispositivo forgets them.
void Colonne_Dispositivo(platform::Ambiente& env, const QList<Tipo_Colonna>& Tipi);

// Every page a report starts: a new sheet on the printer, blank records up to the next 66-record
// page on the preview, nothing on a file. Nothing happens at the top of a page not yet written.
void Nuova_Pagina_Dispositivo(platform::Ambiente& env);

// Turns the printer's open document to landscape from its next page (the page the report starts
// next; a page begun and still empty is that page) to the end of the run, and sets Righe_Pagina to
// the landscape length of the settings (48 when unset). Later jobs of the run are landscape too; the
// close gives the printer back the orientation of its settings. Nothing happens on the preview or a
// file, whose pages keep their 66 lines.
void Gira_Orizzontale_Dispositivo(platform::Ambiente& env);

// Ends the printer's print job here: the pages written so far are laid out (as at the close) and
// sent, and the next line begins a new job. A PDF file holds one job, so on the PDF printer the
// next line begins a new page of the same file instead. Nothing happens on the preview, on a file,
// or before the first line of a job. False when the person stopped a job too wide for the sheet
// (the job is dropped). On an error the job is dropped; a queue that did not take it is said as at
// the first line, and the run ends (platform::Corsa_Finita); other errors go to the caller.
bool Fine_Lavoro_Dispositivo(platform::Ambiente& env);

// Lays the printer's pages out and ends its document, shows the preview, or closes the file and
// turns a TAB file into a workbook. Errors are shown (a queue that did not take the job in its own
// words, as before a run) and the closing goes on. True when the output
// is complete; false after an error shown, or when the person stopped a print too wide for the
// sheet: the window then gives no end message.
bool Chiudi_Disp_Stampa(platform::Ambiente& env, const QString& Separatore);

// The message a window ends a completed run with: "Elaborazione terminata", and, when the run's
// print waits on a paused printer, that it waits there.
QString Testo_Fine_Elaborazione(platform::Ambiente& env);

// The name a run's print goes to the printer's queue under: the window's caption and the kind of
// print its proposed name tells ("Stampe Personale - Stampa Dipendenti").
QString Nome_Lavoro_Stampa(const Stampa_Finestra& Finestra);

// Puts back the character kind saved by Init_Dispositivo, with its font.
void Ripristina_Carattere(platform::Ambiente& env);
// "c" the compressed font at 7 points, "n" the normal one at 12; anything else keeps the font.
void Imposta_Font_Stampante(platform::Ambiente& env, const QString& Tipo);

// The width of a report whose column rule is `Lunghezza` long. On the printer with 80 columns or
// fewer it asks whether to print in normal characters on 80 columns: Yes gives 80 and requests "n",
// No gives 132 and no request. Otherwise 132, or the length itself when it is longer.
int Chiede_80_Colonne(platform::Ambiente& env, int Lunghezza);

// Sizes the printer's font, its family and its kind's size already set, so that a line of
// `Larghezza` characters fits the printable width, down to Punti_Minimi_Stampante; never larger than
// it was. When even that is too wide, the person is told how many characters are left out (titled
// `Titolo`) and chooses: false when they stop the print.
bool Adatta_Carattere_Stampante(platform::Ambiente& env, int Larghezza, const QString& Titolo);

// The width of a line as printed: its column and its text without the blanks that close it.
int Larghezza_Riga(int Colonna, const QString& Riga);

// The lines, six to the inch, that the printable height of the printer's page holds (at least one).
int Righe_Stampabili(const platform::Printer& stampante);

// The PDF a print on the PDF printer proposes: the run's proposed name with ".pdf"
// ("Stampa_Dipendenti_20240131.pdf"); without one, "Stampa_" and today's date.
QString Nome_Pdf_Proposto(platform::Ambiente& env, const QString& NomeProposto);

// Opens a file just written with the desktop's program for it. When there is none, or it fails, the
// person is told where the file was saved: the file is there all the same.
void Apri_File_Salvato(platform::Ambiente& env, const QString& Percorso, const QString& Titolo);

// The temporary folder a new installation takes: the suite's own under the user's cache folder,
// native, with its final "/".
QString Cartella_Temp_Predefinita();

// The kinds of file a print is saved as; each remembers the folder it was last saved in.
enum class Tipo_File_Salvato { Pdf, Cartella_Lavoro, Testo };

// The person's documents folder (the desktop's, XDG), made when missing; native, with its final "/".
QString Cartella_Documenti(const platform::Ambiente& env);

// The folder the save dialog of that kind of file opens in: the one the person last saved such a
// file in, while it exists; at first, or when it has gone, the documents folder. Never a cache or
// temporary folder, hidden from the person. Native, with its final "/".
QString Cartella_Proposta(platform::Ambiente& env, Tipo_File_Salvato Tipo);

// The save dialog of every print's file (PDF, workbook, text): `Richiesta` opens in
// Cartella_Proposta, and the folder of the name chosen is remembered for that kind (local settings).
// Nothing when cancelled.
std::optional<QString> Chiedi_File_Da_Salvare(platform::Ambiente& env, Tipo_File_Salvato Tipo,
                                              platform::FileDialogRequest Richiesta);

// The name a report proposes for its file: base, "_", the date as yyyymmdd, ".xls" with a TAB
// separator or ".txt" ("Stampa_Dipendenti_20240131.xls").
QString Nome_File_Stampa_Data(const QString& Base, const QDate& Data, const QString& Separatore);

// The preview file in the temporary folder.
QString Percorso_File_Video(platform::Ambiente& env);
// The preview's records that still wait go into its file, for a reader of it while the run goes on
// (the device writes them itself before it reads the file back or closes it). Throws 61 when the
// disk does not take them.
void Scrive_Video_In_Attesa(platform::Ambiente& env);

// The field separator of a code typed in a report window (0 to 255), as the files written in the
// Windows code page hold it: 128 is the euro sign, one byte like any other.
QString Carattere_Separatore(int codice);

}  // namespace output
