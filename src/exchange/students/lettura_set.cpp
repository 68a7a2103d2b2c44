/*
 * Reads the files of the set into memory, checks each line as it comes and groups the tutor and
 * curriculum lines by student. Leggi_Set_Scambio drives the work: students first, then the two
 * other files, and the groups once all have passed. A bad line, an unreadable file or a stop
 * leaves the reading as an exception and becomes a Set_Letto without lines, so a caller never gets
 * half a set. The rows keep raw bytes, and Riga_Letta divides them when its fields are asked for.
 */
#include "exchange/students/lettura_set.h"

#include "exchange/lettore_righe.h"
#include "exchange/riga_delimitata.h"
#include "exchange/students/tracciati.h"
#include "platform/errors/errore.h"
#include "platform/text/codec.h"
#include "shell/messaggi.h"

#include <QDir>

namespace exchange::students {

namespace {

using Avanzamento_Set = std::function<bool(const QString&, long, long)>;

// Carries no data: it only leaves the nested reading when the progress function answers false, and
// Leggi_Set_Scambio turns it into `interrotto`.
struct Lettura_Interrotta {};

QList<Riga_Letta> leggiFileSet(const QString& percorso, const Tracciato& tracciato,
                               const Avanzamento_Set& avanzamento) {
  const QString nome = Nome_File_Scambio(tracciato.file);
  // A bad line is refused naming the file as this machine writes it; the progress gives its name.
  Lettore_Righe lettore(percorso, QDir::toNativeSeparators(percorso));
  QList<Riga_Letta> righe;
  // Made once at its size: a list grown line by line would hold its old and new room at once.
  righe.reserve(lettore.righe());
  while (lettore.prossima()) {
    // The check comes before the line is kept, so the list never holds a line that was refused.
    Verifica_Riga(lettore, tracciato);
    Riga_Letta r;
    r.numero = lettore.numero();
    // The row takes a byte array of its own and does not depend on the line the reader currently
    // stands on.
    r.byte = lettore.rigaByte().toByteArray();
    righe.append(std::move(r));
    // An empty function is tested first, since calling it would throw. A file of 2500 lines
    // reports at 1000 and 2000 and not at its end; one under 1000 lines never reports and cannot
    // be stopped here.
    if (avanzamento && righe.size() % 1000 == 0 && !avanzamento(nome, lettore.numero(), lettore.righe()))
      throw Lettura_Interrotta{};
  }
  return righe;
}

// The separator as the line's bytes hold it.
constexpr char Br_Byte = char(Br.unicode());

}  // namespace

// Each call searches the bytes again from the line's start. That suits a single field, such as the
// id used for grouping; a reader of many fields should use tuttiCampiEScritti.
QString Riga_Letta::campo(int pos) const {
  return campi.isEmpty() ? Riga_Delimitata::campo(byte, Br_Byte, pos) : campi.value(pos);
}

QString Riga_Letta::scritto(int pos, const QString& altrimenti) const {
  return campi.isEmpty() ? Riga_Delimitata::campoComeScritto(byte, Br_Byte, pos, altrimenti)
                         : scritti.value(pos, altrimenti);
}

QStringList Riga_Letta::tuttiCampi() const {
  return campi.isEmpty() ? Riga_Delimitata::dividi(platform::text::fromWindows1252(byte), Br) : campi.lista();
}

QStringList Riga_Letta::tuttiScritti() const {
  return campi.isEmpty() ? Riga_Delimitata::dividiComeScritti(platform::text::fromWindows1252(byte), Br)
                         : scritti.lista();
}

// The bytes are decoded and divided once, and the trimmed list is made from the written one, so
// both have the same length and an index means the same field in each.
void Riga_Letta::tuttiCampiEScritti(QStringList& tutti, QStringList& comeScritti) const {
  if (!campi.isEmpty()) {
    tutti = campi.lista();
    comeScritti = scritti.lista();
    return;
  }
  comeScritti = Riga_Delimitata::dividiComeScritti(platform::text::fromWindows1252(byte), Br);
  tutti = Riga_Delimitata::senzaBlanchi(comeScritti);
}

QString Testo_File_Necessario(const QString& nome) {
  return QStringLiteral("Non è presente il file <") + nome +
         QStringLiteral("> necessario per gestire l'importazione. Impossibile proseguire");
}

QString Testo_Altre_Righe(const QString& file, const QString& studente, long riga) {
  return QStringLiteral("Il file <") + file + QStringLiteral("> contiene altre righe dello Studente <") +
         studente + QStringLiteral("> alla riga") + shell::Str(riga) +
         QStringLiteral(": non sono state importate.");
}

QHash<QString, Gruppo_Righe> Raggruppa_Per_Studente(const QList<Riga_Letta>& righe) {
  QHash<QString, Gruppo_Righe> gruppi;
  QString precedente;
  bool primaRiga = true;
  for (int i = 0; i < righe.size(); ++i) {
    const QString id = righe.at(i).campo(0);
    const bool nuovoGruppo = primaRiga || id != precedente;
    primaRiga = false;
    precedente = id;
    auto it = gruppi.find(id);
    if (it == gruppi.end()) {
      gruppi.insert(id, Gruppo_Righe{{i}, {}});
    } else if (nuovoGruppo) {
      // `righe` holds indexes from 0 into the list, `altreRighe` the line numbers of the file,
      // which are meant for the message.
      it->altreRighe << righe.at(i).numero;
    } else if (it->altreRighe.isEmpty()) {
      // Once a later group has begun, its following lines have the same id as the one before them;
      // the noted line number is what keeps them out of the first group.
      it->righe << i;
    }
  }
  return gruppi;
}

Set_Letto Leggi_Set_Scambio(const Cartella_Scambio& cartella, const Avanzamento_Set& avanzamento) {
  Set_Letto set;
  try {
    const auto senzaAlunni = [&] {
      set.rifiuto = Testo_File_Necessario(Nome_File_Scambio(File_Alunni));
      set.fileMancante = true;
      return set;
    };
    // The students' file is settled first, so its absence is reported before the other files are
    // opened. A file that is there but holds no lines gets the same refusal.
    if (cartella.mancante[File_Alunni]) return senzaAlunni();
    set.alunni = leggiFileSet(cartella.percorso[File_Alunni], Tracciato_Alunni(), avanzamento);
    if (set.alunni.isEmpty()) return senzaAlunni();
    if (!cartella.mancante[File_Tutori])
      set.tutori = leggiFileSet(cartella.percorso[File_Tutori], Tracciato_Tutori(), avanzamento);
    if (!cartella.mancante[File_Curricoli])
      set.curricoli = leggiFileSet(cartella.percorso[File_Curricoli], Tracciato_Curricoli(), avanzamento);
  } catch (const Lettura_Interrotta&) {
    // The set is made new before the outcome is noted, which drops the lines of files already
    // read.
    set = Set_Letto{};
    set.interrotto = true;
    return set;
  } catch (const Rifiuto_Riga& r) {
    set = Set_Letto{};
    set.rifiuto = r.testo();
    return set;
  } catch (const platform::Errore& e) {
    // A file there that cannot be read refuses the set as a bad line does.
    set = Set_Letto{};
    set.rifiuto = QStringLiteral("Impossibile leggere il file <") + e.origine() + QStringLiteral(">: ") +
                  e.descrizione() + shell::ACapo +
                  QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
    return set;
  }
  // Grouped after the try block, when the lists no longer change: the groups hold indexes into
  // them. A file without lines gives an empty map.
  set.tutoriPerStudente = Raggruppa_Per_Studente(set.tutori);
  set.curricoliPerStudente = Raggruppa_Per_Studente(set.curricoli);
  return set;
}

}  // namespace exchange::students
