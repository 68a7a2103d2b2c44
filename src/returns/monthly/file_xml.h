#pragma once

// The names of the EMENS and UniEmens files of a month, the whole-file rule of their writing (a
// file is filled under a temporary name beside it and put in place when it is complete) and the
// cut of an earlier individual file before a new DMA list.

#include "returns/monthly/elementi_xml.h"

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Service kinds of a declaration (`TpSer`).
inline constexpr int Servizio_Tempo_Pieno = 0;
inline constexpr int Servizio_Part_Time = 1;
inline constexpr int Servizio_Accessorio = 2;
inline constexpr int Servizio_Esterni = 3;

// What the names read of the window.
struct Scelte_File_Xml {
  int Tipo_Lavoro = 4;            // 1 EMENS, 4 UniEMens (also the INPS part of a UniEMens-Dma2 run)
  bool UniEmens_Ind = false;      // "UniEMens Individuale"
  QString Composizione_Denuncia;  // "CP", "FP", "FC"
  QString Path_Files;             // the output folder as the settings keep it ("C:\EXPORT\")
  int Mese_Indice = 0;            // list index of the month (0 January)
  QString Anno_Sel;               // the year as typed
  QString Matricola_Accessorie;   // the accessory-pay INPS position's matricola, as stored
};

// Whether a call of service kind `TpSer` belongs to the accessory-pay position's own sequence:
// accessory pay with a matricola of its own (trimmed, not empty).
bool Sequenza_Accessoria(const Scelte_File_Xml& scelte, int TpSer);

// The file of a call of service kind `TpSer`: `Cartella` gets the job's folder ("EMENS\",
// "UniEMens\", "UniEMensInd\"), `Prefisso` the UniEMens prefix (left as handed in on EMENS), and
// `Nome_File_Xml` Path_Files + folder + prefix (its first 12 characters for outside staff) + kind
// ("CO_", "CE_" outside staff, "CA_" the accessory position's own sequence) + month + "_" + year +
// ".xml".
void Prepara_Nome_File_Xml(const Scelte_File_Xml& scelte, int TpSer, QString& Cartella, QString& Prefisso,
                           QString& Nome_File_Xml);

// The temporary file a sequence is written under: the final name + ".tmp".
QString File_Temporaneo(const QString& Nome_File_Xml);

// Puts a complete temporary file in place of `finale` (native paths), replacing an earlier file in
// one step. Throws platform::Errore when the file system refuses.
void Metti_A_Posto(const QString& temporaneo, const QString& finale);

// What the cut and the writers need besides the names.
struct Contesto_File_Xml {
  platform::Ambiente& ambiente;
  const Vocabolario_Emens& vocabolario;
  QString Titolo;  // the window's caption, the title of its messages
};

// Prepares the run's temporary file of `Nome_File_Xml` from the earlier individual file of that
// name, for a new DMA list: the lines before the first that holds "<ListaPosPA>" (exact case); in a
// file without a list, every line but the closings of the container "013" and the root "147" that
// end it (empty lines after them included). The earlier file stays as it is; the temporary file
// takes its place when the DMA writer ends the document. `Esito` 0 when prepared; 1, after telling
// the person, when the file is missing, does not end as a whole return, or could not be read or
// written.
void Rinomina_File_INPS(const Contesto_File_Xml& contesto, const QString& Nome_File_Xml, int& Esito);

// The message of a file the person gave up writing (the run stops); `Nome_File_Xml` as the
// message names it (the machine's own form).
QString Messaggio_File_Non_Scritto(const QString& Nome_File_Xml);

}  // namespace returns::monthly
