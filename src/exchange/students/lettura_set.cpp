#include "exchange/students/lettura_set.h"

#include "exchange/lettore_righe.h"
#include "exchange/riga_delimitata.h"
#include "exchange/students/tracciati.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace exchange::students {

namespace {

QList<Riga_Letta> leggiFileSet(const QString& percorso, const Tracciato& tracciato) {
  Lettore_Righe lettore(percorso, Nome_File_Scambio(tracciato.file));
  QList<Riga_Letta> righe;
  while (lettore.prossima()) {
    Verifica_Riga(lettore, tracciato);
    QStringList campi = Riga_Delimitata::dividi(lettore.riga(), Br);
    QStringList scritti = Riga_Delimitata::dividiComeScritti(lettore.riga(), Br);
    campi.resize(tracciato.campi);
    scritti.resize(tracciato.campi);
    righe.append({lettore.numero(), campi, scritti});
  }
  return righe;
}

}  // namespace

QString Testo_File_Necessario(const QString& nome) {
  return QStringLiteral("Non è presente il file <") + nome +
         QStringLiteral("> necessario per gestire l'importazione. Impossibile proseguire");
}

QString Testo_Altre_Righe(const QString& file, const QString& studente, long riga) {
  return QStringLiteral("Il file <") + file + QStringLiteral("> contiene altre righe dello Studente <") + studente +
         QStringLiteral("> alla riga") + shell::Str(riga) + QStringLiteral(": non sono state importate.");
}

QHash<QString, Gruppo_Righe> Raggruppa_Per_Studente(const QList<Riga_Letta>& righe) {
  QHash<QString, Gruppo_Righe> gruppi;
  QString precedente;
  bool primaRiga = true;
  for (int i = 0; i < righe.size(); ++i) {
    const QString id = righe.at(i).campi.value(0);
    const bool nuovoGruppo = primaRiga || id != precedente;
    primaRiga = false;
    precedente = id;
    auto it = gruppi.find(id);
    if (it == gruppi.end()) {
      gruppi.insert(id, Gruppo_Righe{{i}, {}});
    } else if (nuovoGruppo) {
      it->altreRighe << righe.at(i).numero;
    } else if (it->altreRighe.isEmpty()) {
      it->righe << i;
    }
  }
  return gruppi;
}

Set_Letto Leggi_Set_Scambio(const Cartella_Scambio& cartella) {
  Set_Letto set;
  try {
    if (cartella.mancante[File_Alunni]) {
      set.rifiuto = Testo_File_Necessario(Nome_File_Scambio(File_Alunni));
      return set;
    }
    set.alunni = leggiFileSet(cartella.percorso[File_Alunni], Tracciato_Alunni());
    if (set.alunni.isEmpty()) {
      set.rifiuto = Testo_File_Necessario(Nome_File_Scambio(File_Alunni));
      return set;
    }
    if (!cartella.mancante[File_Tutori]) set.tutori = leggiFileSet(cartella.percorso[File_Tutori], Tracciato_Tutori());
    if (!cartella.mancante[File_Curricoli])
      set.curricoli = leggiFileSet(cartella.percorso[File_Curricoli], Tracciato_Curricoli());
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
  set.tutoriPerStudente = Raggruppa_Per_Studente(set.tutori);
  set.curricoliPerStudente = Raggruppa_Per_Studente(set.curricoli);
  return set;
}

}  // namespace exchange::students
