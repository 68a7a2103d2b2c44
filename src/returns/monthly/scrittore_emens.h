#pragma once

// The INPS returns of a month as XML files (EMENS, UniEmens, individual UniEmens and the INPS part
// of a "UniEMens-Dma2" run), written by the payroll scan through one writer per run: a call opens
// each file sequence, one writes each declaration, one closes each sequence. Each sequence is
// written under a temporary name beside its file and put in place, replacing an earlier file, only
// when it is complete; what a run leaves unfinished is removed with the writer.

#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/elementi_xml.h"
#include "returns/monthly/file_xml.h"
#include "returns/monthly/ramo_dma.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFile;

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// `TpRecord` of Scrivi_Files_Emens.
inline constexpr int Record_Apertura = 1;
inline constexpr int Record_Denuncia = 2;
inline constexpr int Record_Chiusura = 3;

// What the writer reads of the window for a run.
struct Scelte_Emens : Scelte_File_Xml {
  // 0 a run of one return; 1 the INPS part of a "UniEMens-Dma2" run (its employees' file waits for
  // the DMA list); 2 its DMA part.
  int Fase_UniEmens_Dma = 0;
  bool Elimina = false;   // "Elimina Denuncia"
  QString Istituto;       // the principal institute (general code 0)
  QString Mittente;       // the employee who sends the return (general code 3)
  QString Capo_Istituto;  // the head of institute (general code 1)
  // [0] ordinary pay, [1] accessory pay: matricola, office, CSC, CA, full-time and part-time codes.
  std::array<std::array<QString, 6>, 2> Posizioni_Inps{};
  QString Codice_Ateco;
  QString Tipo_Contribuzione;
  QString Cf_Brondal;
  QString Cod_Fis_Scuola;
  QString Titolo;  // the window's caption, the title of its messages
};

// The lines of one call, built over the run's vocabulary.
class Righe_Xml {
 public:
  Righe_Xml(const Vocabolario_Emens& vocabolario, QString composizione)
      : vocabolario_(vocabolario), composizione_(std::move(composizione)) {}
  // One line (an empty one for an element without a name).
  void Aggiungi(int Tp_Tb, const QString& codice, int tipo, int livello, const QString& valore = {});
  void Emens(const QString& codice, int tipo, int livello, const QString& valore = {}) {
    Aggiungi(Tabella_Emens, codice, tipo, livello, valore);
  }
  // The lines one by one.
  QStringList righe() const;
  // The lines as the file holds them, each ended by CR LF.
  const QString& testo() const { return testo_; }
  bool vuota() const { return testo_.isEmpty(); }
  // Lines made before by the same vocabulary, each ended by CR LF, added as they stand.
  void Accoda(const QString& righe) { testo_ += righe; }
  const Vocabolario_Emens& Vocabolario() const { return vocabolario_; }

 private:
  const Vocabolario_Emens& vocabolario_;
  QString composizione_;
  QString testo_;
};

class Scrittore_Emens;

// The declaration of one employee or collaborator inside the open company block.
using Scrivi_Denuncia =
    std::function<void(Scrittore_Emens& scrittore, int TpSer, const QString& cod_dip, Righe_Xml& righe)>;

// The day fields that one employee's declaration leaves in VOVED for the next month: the two fields
// of each day written (day number, "S"/"N") and, for a part-time employee, his week.
struct Giorni_Dipendente {
  QString Dipendente;
  bool Con_Settimana = false;
  QString Settimana;
  QList<std::pair<int, QString>> Giorni;
};

// The run's lookups of the institute and the sender, read at their first use and kept for the run.
struct Dati_Istituto {
  bool letti = false;
  QString Denominazione;  // first 50 characters, escaped
  QString Codice_Fiscale;
  QString Cap;
  QString Cf_Mittente;
  QString Codice_Catastale;  // of the institute's municipality
};

class Scrittore_Emens {
 public:
  Scrittore_Emens(platform::Ambiente& ambiente, const Vocabolario_Emens& vocabolario, Scelte_Emens scelte,
                  const Tabella_Totali_DM10& Totali_DM10);
  // Removes the temporary files of the sequences that were not put in place.
  ~Scrittore_Emens();
  Scrittore_Emens(const Scrittore_Emens&) = delete;
  Scrittore_Emens& operator=(const Scrittore_Emens&) = delete;

  // One call of the scan: `TpRecord` 1 starts the file of service kind `TpSer` with its sender and
  // company sections, 2 writes the declaration of `cod_dip`, 3 closes the file (and puts it in
  // place); any other value only makes the folders. False when the person gave up writing the file
  // (told with Messaggio_File_Non_Scritto): the run stops and none of its files is put in place.
  bool Scrivi_Files_Emens(int TpRecord, int TpSer, const QString& cod_dip);

  // Ends the INPS part of a "UniEMens-Dma2" run after its DMA pass: when the employees' file got no
  // DMA list after all, closes its container "013" and its root "147" and puts it in place; then
  // puts in place the run's other files, which waited for the DMA pass.
  bool Chiudi_Documento_Inps();
  // Puts in place the files complete in the UniEmens pass of a "UniEMens-Dma2" run (all but the
  // employees' file). False when the person gave up.
  bool Metti_File_Rimandati();

  // The DMA list of a "UniEMens-Dma2" run in the ordinary employees' file: kind 1 its head, 2 one
  // employee (`cod_dip`, his DMA record `R_Dma` handed to the DMA branch for his periods), 3 its
  // tail, which ends the document and puts the file in place. Any other kind writes nothing. False
  // when the person gave up writing the file.
  bool Scrivi_Files_DMA_su_UniEmens(int TpRecord, QString& cod_dip, const QString& R_Dma);

  // A past-period run writes no INPS part: the employees' file of the month is prepared from the
  // earlier one (Rinomina_File_INPS) to receive the new list. `Esito` as there.
  void Prepara_Da_File_Precedente(int& Esito);

  void Imposta_Ramo_DMA(Ramo_DMA* ramo) { ramoDma_ = ramo; }

  // Removes every temporary file of the run that is not in place (a run that stops).
  void Scarta_Temporanei();

  void Imposta_Denuncia(Scrivi_Denuncia scrivi) { scriviDenuncia_ = std::move(scrivi); }

  // Keeps the day fields of a declaration of service kind `TpSer` until its file is complete: when
  // the sequence closes, every employee's fields are stored, each employee's in a transaction
  // scope of his own inside one transaction of the sequence (a failure undoes that employee's
  // fields only and is told). A run that stops before stores none.
  void Accoda_Giorni(int TpSer, Giorni_Dipendente giorni);
  // The week of a part-time employee that a declaration of this run keeps and that is not stored
  // yet; null when there is none.
  const QString* Settimana_In_Attesa(const QString& cod_dip) const;

  // The declaration calls for employees (outside staff not counted) since the run started.
  int Nr_Denunce_Emens() const { return nrDenunce_; }
  // The file of the last call.
  const QString& Nome_File_Xml() const { return nomeFileXml_; }
  const Scelte_Emens& scelte() const { return scelte_; }
  platform::Ambiente& ambiente() const { return ambiente_; }
  const Vocabolario_Emens& vocabolario() const { return vocabolario_; }
  // "Individual": the box ticked on a UniEMens run.
  bool Individuale() const { return scelte_.UniEmens_Ind && scelte_.Tipo_Lavoro == 4; }
  const Dati_Istituto& Istituto();

 protected:
  // A sequence of the run: its file, its temporary file and how far it got.
  struct Sequenza {
    QString nome;         // as the settings name it (for messages)
    QString finale;       // native
    QString temporaneo;   // native
    bool aperta = false;  // started and not yet put in place
    bool inAttesaDma = false;
    // Complete in the UniEmens pass of a "UniEMens-Dma2" run: put in place when the DMA pass has
    // ended (Chiudi_Documento_Inps), so that a run that stops puts none of its files in place.
    bool rimandata = false;
    bool guasta = false;  // a line could not be written: the file is not put in place
    // The temporary file, kept open from the sequence's first call to its last.
    std::shared_ptr<QFile> scrittura;
    // The lines not written yet (encoded), whether the file is still to be made anew, and where it
    // ends. The lines of several calls wait together only while `alSicuro` tells that the disk and
    // the process's limits have room for a whole block of them (see scriviAttesa).
    QByteArray attesa;
    bool daCreare = false;
    qint64 fine = 0;
    bool alSicuro = false;
    QList<Giorni_Dipendente> giorni;  // waiting for the file to be complete
  };
  Sequenza& sequenza(int TpSer);
  // Appends `righe` to the sequence's temporary file (created anew when `nuovo`). False when the
  // person gave up.
  bool accoda(Sequenza& s, const QString& testo, bool nuovo);
  // Writes the lines the sequence holds, with the disk's Retry/Cancel. While the file is open and
  // the disk is known to have room for a block of lines well beyond it, the lines wait for the next
  // calls' up to a block, and go out in one write; otherwise, and with `tutte`, at once. False when
  // the person gave up.
  bool scriviAttesa(Sequenza& s, bool tutte = false);
  bool metti(Sequenza& s);
  // Closes the sequence's temporary file, when open.
  static void chiudi(Sequenza& s);
  // Stores the day fields the sequence's declarations left.
  void salvaGiorni(Sequenza& s);
  bool rinuncia(Sequenza& s);
  void segnalaErrore(const QString& descrizione, long numero);
  QString radice() const;

  platform::Ambiente& ambiente_;
  const Vocabolario_Emens& vocabolario_;
  Scelte_Emens scelte_;
  const Tabella_Totali_DM10& totali_;
  Scrivi_Denuncia scriviDenuncia_;
  Ramo_DMA* ramoDma_ = nullptr;
  std::array<Sequenza, 3> sequenze_{};
  Dati_Istituto istituto_;
  int nrDenunce_ = 0;
  QString nomeFileXml_;
  // The folder and file of each service kind met, as Prepara_Nome_File_Xml gives them.
  struct Nomi_File {
    int TpSer;
    QString cartella;
    QString nome;
  };
  std::vector<Nomi_File> nomiFile_;
};

// The contributions due of element "161": all kinds less outside staff, made whole above a fraction
// of 0.499, as text.
QString Contributi_Dovuti_Emens(const Tabella_Totali_DM10& Totali_DM10);

}  // namespace returns::monthly
