#pragma once

#include "platform/forms/form.h"

#include <functional>

namespace platform {
class Ambiente;
}

namespace output {

// The student exchange folder as page 97 keeps it: key "Path_File_Import" of the section
// "IMPORT EXPORT ALUNNI" of the shared settings, in the Windows form the settings hold;
// "C:\EXPORT\ALUNNI\" when the key is missing or empty.
QString Leggi_Path_File_Import_Alunni(platform::Ambiente& ambiente);
// The same with another default, for a window whose own default folder differs.
QString Leggi_Path_File_Import_Alunni(platform::Ambiente& ambiente, const QString& predefinita);
// The staff exchange folder as page 96 keeps it: key "Path_File_Import" of the section
// "IMPORT EXPORT PERSONALE"; "C:\EXPORT\PERSONALE\" when the key is missing or empty.
QString Leggi_Path_File_Import_Personale(platform::Ambiente& ambiente);

// The document-and-path settings "Parametri per la Gestione dei Documenti", shown modally. The
// caller's `Modo_Chiamata` chooses the page: 96 the staff import folder, 97 the student exchange
// folder, 98 the textbook folder; any other value the document settings of the work area
// `Cod_Area` ("ALU", "PER", "CNT") with the editors common to every area. "&Ok" checks and writes
// the page's settings and closes; "&Annulla" and the close box close without writing.
class ParStDoc : public platform::Form {
 public:
  explicit ParStDoc(platform::Ambiente& ambiente);

  platform::Frame& Frm_Documenti = add<platform::Frame>({.name = QStringLiteral("Frm_Documenti")});
  platform::TextBox& Path_Img =
      casella(QStringLiteral("Path_Img"), QStringLiteral("Path dei Files Immagine:"), &Frm_Documenti, 0);
  platform::Button& Scegli_Path_Img = scegli(Path_Img, &Frm_Documenti, 0);
  platform::TextBox& Path_Gen =
      casella(QStringLiteral("Path_Gen"), QStringLiteral("Path dei Files Generati:"), &Frm_Documenti, 1);
  platform::Button& Scegli_Path_Gen = scegli(Path_Gen, &Frm_Documenti, 1);
  platform::TextBox& Est_File =
      casella(QStringLiteral("Est_File"), QStringLiteral("Estensione dei Files testo"), &Frm_Documenti, 2);
  platform::TextBox& Cod_Ist = casella(
      QStringLiteral("Cod_Ist"), QStringLiteral("Codice Ambiente lavoro per Dati Scuola"), &Frm_Documenti, 3);
  platform::TextBox& Ambito_Territoriale = casella(QStringLiteral("Ambito_Territoriale"),
                                                   QStringLiteral("Ambito Territoriale"), &Frm_Documenti, 4);
  platform::ControlArray<platform::TextBox> Rappresentante = addArray<platform::TextBox>(
      {.name = QStringLiteral("Rappresentante"), .frame = &Frm_Documenti, .grid = {.width = 60}}, 1, 3,
      [](platform::ControlSpec& spec) {
        spec.label = QStringLiteral("Rappresentante %1").arg(spec.index);
        spec.grid.row = 4 + spec.index;
      });

  platform::Frame& Frm_Comuni = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comuni"), .caption = QStringLiteral("Parametri comuni a tutti i moduli")});
  platform::TextBox& Editor_Testi =
      casella(QStringLiteral("Editor_Testi"), QStringLiteral("Editor per Files di Testo:"), &Frm_Comuni, 0);
  platform::TextBox& Editor_Rtf =
      casella(QStringLiteral("Editor_Rtf"), QStringLiteral("Editor per Files RTF:"), &Frm_Comuni, 1);
  platform::TextBox& Path_Acrobat =
      casella(QStringLiteral("Path_Acrobat"), QStringLiteral("Path Acrobat Reader:"), &Frm_Comuni, 2);
  platform::TextBox& Path_Voved =
      casella(QStringLiteral("Path_Voved"), QStringLiteral("Path Voved:"), &Frm_Comuni, 3);
  platform::Button& Scegli_Path_Voved = scegli(Path_Voved, &Frm_Comuni, 3);
  platform::TextBox& Path_File_Xml_Avcp = casella(QStringLiteral("Path_File_Xml_Avcp"),
                                                  QStringLiteral("Path dei Files Xml AVCP:"), &Frm_Comuni, 4);
  platform::Button& Scegli_Path_File_Xml_Avcp = scegli(Path_File_Xml_Avcp, &Frm_Comuni, 4);

  platform::Frame& Frm_Import_Personale =
      add<platform::Frame>({.name = QStringLiteral("Frm_Import_Personale"),
                            .caption = QStringLiteral("Parametri per Import Anagrafe Dipendenti")});
  platform::TextBox& Path_Import_Personale =
      casella(QStringLiteral("Path_Import_Personale"), QStringLiteral("Path per import Personale"),
              &Frm_Import_Personale, 0);
  platform::Button& Scegli_Path_Import_Personale = scegli(Path_Import_Personale, &Frm_Import_Personale, 0);

  platform::Frame& Frm_Import_Alunni =
      add<platform::Frame>({.name = QStringLiteral("Frm_Import_Alunni"),
                            .caption = QStringLiteral("Parametri per Import Anagrafe Studenti da SIDI")});
  platform::TextBox& Path_Import_Alunni =
      casella(QStringLiteral("Path_Import_Alunni"), QStringLiteral("Path per import Studenti"),
              &Frm_Import_Alunni, 0);
  platform::Button& Scegli_Path_Import_Alunni = scegli(Path_Import_Alunni, &Frm_Import_Alunni, 0);

  platform::Frame& Frm_Libri = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Libri"), .caption = QStringLiteral("Parametri per Libri di Testo")});
  platform::TextBox& Path_File_Libri = casella(
      QStringLiteral("Path_File_Libri"), QStringLiteral("Path dei Files Libri di Testo:"), &Frm_Libri, 0);
  platform::Button& Scegli_Path_File_Libri = scegli(Path_File_Libri, &Frm_Libri, 0);

  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok")});
  platform::Button& CmdAnnulla =
      add<platform::Button>({.name = QStringLiteral("CmdAnnulla"), .caption = QStringLiteral("&Annulla")});

 protected:
  void onLoad() override;

 private:
  enum class Pagina { Alunni, Personale, Bilancio, Comuni, ImportPersonale, ImportAlunni, Libri };

  platform::TextBox& casella(const QString& nome, const QString& etichetta, platform::Frame* cornice,
                             int riga);
  // The folder picker beside a folder box, on its row.
  platform::Button& scegli(platform::TextBox& casella, platform::Frame* cornice, int riga);
  void caricaDocumenti();
  bool confermaDocumenti();
  bool confermaCartella(platform::TextBox& casella, const QString& sezione, const QString& chiave);
  bool creaCartella(const QString& cartella);
  void conferma();
  void scrivi(const QString& fileIni, const QString& sezione, const QString& chiave, const QString& valore);

  platform::Ambiente& ambiente_;
  Pagina pagina_ = Pagina::Comuni;
};

// What a document form does at its load while its settings are incomplete (`completi` false): it
// shows ParStDoc (Modo_Chiamata 0: the page of its Cod_Area) and, when the settings are still
// missing after it, asks whether to give up rather than show it forever. True when the settings
// are complete; false when the person gave up, and the form closes.
bool Completa_Parametri_Documenti(platform::Ambiente& ambiente, const std::function<bool()>& completi);

}  // namespace output
