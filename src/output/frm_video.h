#pragma once

#include "output/dispositivo.h"
#include "platform/forms/form.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {
class Ambiente;
}

namespace output {

// The preview window: the preview file of a report, one page of 66 records at a time, in a
// fixed-pitch font; its text area shows 132 columns and scrolls sideways to the end of the widest
// line. The shown page or the whole preview can be printed. It reads the whole file when it opens
// and removes it, so several previews stay open side by side and the next run never meets a file in
// use. Shown modeless.
//
// A long run shows its preview before it ends, from its first complete page (the device opens it):
// the window follows the run, taking each record as it is written, and counts the complete pages;
// at the end of the run it reads the whole file and removes it as above. Until then the print
// buttons stay disabled: only the finished file is printed.
class FrmVideo : public platform::Form {
 public:
  // Marks the preview of a run still writing its file.
  struct Segue_Corsa {};

  // The file holds records of `lunghezzaRecord` characters; `nomeProposto` is the name the run
  // proposed for its file, which a print on the PDF printer takes with ".pdf". Throws
  // platform::Errore when the preview file cannot be read.
  FrmVideo(platform::Ambiente& ambiente, const QString& previewFile,
           int lunghezzaRecord = Lunghezza_Record_Video, const QString& nomeProposto = {});

  // The preview of the run writing `previewFile`: `scritti` are its records so far, of
  // `lunghezzaRecord` characters. The file is read only by Fine_Corsa.
  FrmVideo(platform::Ambiente& ambiente, Segue_Corsa, const QString& previewFile, QByteArray scritti,
           int lunghezzaRecord, const QString& nomeProposto = {});

  // While the run goes on: the next records written (one, or a page's blank ones at once); all the
  // records written so far, after a wider line has widened them to `lunghezzaRecord` characters.
  void Accoda_Record(QByteArrayView record);
  void Riprendi_Records(const QByteArray& scritti, int lunghezzaRecord);
  // The run has closed its file, of records of `lunghezzaRecord` characters: it is read whole and
  // removed, and the print buttons come on. Throws platform::Errore when the file cannot be read.
  void Fine_Corsa(int lunghezzaRecord);
  // True from the opening of a preview that follows its run to Fine_Corsa.
  bool In_Corsa() const { return inCorsa_; }
  // Expires when the window closes.
  std::weak_ptr<const void> Presenza() const { return presenza_; }

  // The pages shown: while the run goes on, its complete ones.
  int Numero_Pagine() const;
  // From 1.
  int Pagina_Corrente() const { return pagina_; }
  // The records of a page (from 1), each as long as the file's records; the last page may hold fewer
  // than 66.
  QStringList Righe_Pagina(int pagina) const;
  // Shows a page; one outside the preview is taken as the nearest one.
  void Mostra_Pagina(int pagina);

  platform::TextBox& Testo_Video =
      add<platform::TextBox>({.name = QStringLiteral("Testo_Video"),
                              .grid = {.row = 0, .column = 0, .columnSpan = 8, .width = 132}});
  platform::Label& Pagina_Video =
      add<platform::Label>({.name = QStringLiteral("Pagina_Video"), .grid = {.row = 1, .column = 0}});
  platform::Button& CmdPrima = add<platform::Button>({.name = QStringLiteral("CmdPrima"),
                                                      .caption = QStringLiteral("<< P&rima"),
                                                      .hint = QStringLiteral("Prima pagina"),
                                                      .grid = {.row = 1, .column = 1}});
  platform::Button& CmdPrecedente = add<platform::Button>({.name = QStringLiteral("CmdPrecedente"),
                                                           .caption = QStringLiteral("< &Precedente"),
                                                           .hint = QStringLiteral("Pagina precedente"),
                                                           .grid = {.row = 1, .column = 2}});
  platform::Button& CmdSuccessiva = add<platform::Button>({.name = QStringLiteral("CmdSuccessiva"),
                                                           .caption = QStringLiteral("&Successiva >"),
                                                           .hint = QStringLiteral("Pagina successiva"),
                                                           .grid = {.row = 1, .column = 3}});
  platform::Button& CmdUltima = add<platform::Button>({.name = QStringLiteral("CmdUltima"),
                                                       .caption = QStringLiteral("&Ultima >>"),
                                                       .hint = QStringLiteral("Ultima pagina"),
                                                       .grid = {.row = 1, .column = 4}});
  platform::Button& CmdStampaPagina =
      add<platform::Button>({.name = QStringLiteral("CmdStampaPagina"),
                             .caption = QStringLiteral("Stampa P&agina"),
                             .hint = QStringLiteral("Stampa la pagina visualizzata"),
                             .grid = {.row = 1, .column = 5}});
  platform::Button& CmdStampaTutto = add<platform::Button>({.name = QStringLiteral("CmdStampaTutto"),
                                                            .caption = QStringLiteral("Stampa &Tutto"),
                                                            .hint = QStringLiteral("Stampa tutte le pagine"),
                                                            .grid = {.row = 1, .column = 6}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude la visualizzazione"),
                                                     .grid = {.row = 1, .column = 7}});

 private:
  void onUnload() override;

  // The navigation and print buttons and the page's caption for the pages there are now.
  void Aggiorna_Pulsanti();
  void Collega_Pulsanti();
  // Prints the pages (from 1) on the current printer as the device prints report lines.
  void Stampa_Pagine(const std::vector<int>& pagine, const QString& nomeSub);

  // The number of records in the file; the last may be shorter than the others.
  qsizetype Numero_Records() const;
  // The bytes of one record in the file.
  qsizetype Byte_Record() const;

  platform::Ambiente& ambiente_;
  // The preview file's bytes, records of lunghezzaRecord_ characters (Byte_Carattere_Video each).
  QByteArray file_;
  qsizetype lunghezzaRecord_;
  int pagina_ = 1;
  // The name the report proposed for its file, for a print on the PDF printer.
  QString nomeProposto_;
  // The preview file, read at the end of the run it follows.
  QString percorso_;
  bool inCorsa_ = false;
  std::shared_ptr<const void> presenza_ = std::make_shared<int>(0);
};

}  // namespace output
