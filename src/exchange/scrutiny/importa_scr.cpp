/*
 * Imports the votes of one class from a sectioned text file in three passes: read and check,
 * decide, write. The first pass compares the file's header with the selections held in the run
 * object, stores the file's class there, and collects the raw texts of the students it accepts.
 * The second turns those texts into table rows without writing, so its warnings appear before a
 * transaction is open. The third writes the rows in a single transaction, which a stop request or
 * a database error undoes as a whole. The order matters, because the later passes rely on the
 * class and selections that the first has checked.
 */
#include "exchange/scrutiny/importa_scr.h"

#include "exchange/importazione.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/scrutiny/codici_voto.h"
#include "exchange/scrutiny/esporta_classe.h"
#include "exchange/scrutiny/file_scrutinio.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <cmath>

namespace exchange::scrutiny {

namespace {

namespace mb = platform::mb;

// Also used for warnings that drop just one student or subject, so a critical box here does not
// mean that the import has ended.
void erroreScr(platform::Ambiente& ambiente, const QString& testo) {
  ambiente.host().messageBox(testo, mb::Critical);
}

// True for a class such as "A3" in order "MM" when frazConEsito is 1. Reading and deciding both
// ask this, and their answers must agree: the first uses it to load the valutazione text, the
// second to treat that text as an eligibility vote.
bool classeDiTerzaScr(const Corsa_Scrutinio& corsa, const QString& classe) {
  return corsa.ordine == QLatin1String("MM") && classe.endsWith(QLatin1Char('3')) && corsa.frazConEsito == 1;
}

// A header that lost a value, or whose school year is no year, is a damaged file, not one of
// another class: it is refused naming the file (and the line of the value, when it has one).
QString Intestazione_Danneggiata_Scr(const Contenuto_Scr& c, const QString& nativo) {
  const struct {
    const char* chiave;
    const QString& valore;
  } voci[] = {{"Anno_Scolastico", c.anno},
              {"Codice_Scuola", c.scuola},
              {"Ordine_Scuola", c.ordine},
              {"Frazione_Temporale", c.frazione},
              {"Classe", c.classe}};
  for (const auto& v : voci) {
    const QString chiave = QString::fromLatin1(v.chiave);
    // The line number is looked up for the message alone; a key that has none gets the text about
    // the missing value.
    const std::optional<qsizetype> riga = c.riga(Sezione_Classi_Scr, chiave);
    bool danneggiato = v.valore.isEmpty();
    if (chiave == QLatin1String("Anno_Scolastico")) {
      // Replaces the plain emptiness test for the year, as an empty text is also shorter than
      // four. "2023/24" passes because just its first four characters must be digits, while
      // "23/24" fails on the slash.
      danneggiato = v.valore.size() < 4;
      for (const QChar ch : v.valore.left(4))
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) danneggiato = true;
    }
    if (!danneggiato) continue;
    if (riga)
      return Errore_Riga(nativo, long(*riga), 1,
                         QStringLiteral("il valore <") + chiave + QStringLiteral("> non è valido"));
    return QStringLiteral("Errore nel file <") + nativo + QStringLiteral(">: manca il valore <") + chiave +
           QStringLiteral("> della sezione [") + Sezione_Classi_Scr + QStringLiteral("].") + shell::ACapo +
           QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
  }
  return QString();
}

// Every hundred students the progress, and whether the person asked to stop.
bool fermataScr(platform::Ambiente& ambiente, qsizetype fatti, qsizetype tutti) {
  // Zero is a multiple of 100 too, so the host is asked before the first item, then at 100, 200
  // and so on. A list of 100 items or fewer is therefore checked just once in its loop.
  if (fatti % 100 != 0) return false;
  ambiente.host().progress(int(fatti), int(tutti));
  return platform::long_work::stopRequested(ambiente.host());
}

// The message states that no vote was imported, so call it only before writing begins or after the
// transaction has been undone.
void interrottaScr(platform::Ambiente& ambiente, const Corsa_Scrutinio& corsa) {
  ambiente.host().messageBox(QStringLiteral("Importazione interrotta: nessun voto è stato importato."),
                             mb::Information, corsa.titolo);
}

// The person stopped the writing: its transaction is undone on the way out.
struct Scrittura_Scr_Fermata {};

}  // namespace

// Runs the header checks from general to specific, then filters the students one by one. A header
// mismatch refuses the whole file, while an unknown or inactive student is dropped with a message
// and the loop goes on.
Estratti_Scr Estrae_Studenti_e_Voti(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa,
                                    const QString& nome) {
  Estratti_Scr out;
  // Set at the start so that every early return tells the caller to stop; only reaching the end of
  // the student loop clears it.
  out.fine = true;
  // Every refusal names the file as this machine writes it, not by its bare name.
  const QString percorso = corsa.percorso(nome);
  const QString nativo = shell::Percorso_Nativo(ambiente, percorso);
  const Contenuto_Scr c = Leggi_File_Scr(percorso, nativo);
  if (!c.errore.isEmpty()) {
    ambiente.host().messageBox(c.errore, mb::Exclamation, corsa.titolo);
    return out;
  }
  // Must come before the comparisons below, otherwise an empty value would be reported as a file
  // for another year, school or order.
  if (const QString danno = Intestazione_Danneggiata_Scr(c, nativo); !danno.isEmpty()) {
    ambiente.host().messageBox(danno, mb::Exclamation, corsa.titolo);
    return out;
  }
  if (c.anno.left(4) != corsa.sel.anno) {
    erroreScr(ambiente, QStringLiteral("Il file <") + nativo +
                            QStringLiteral("> si riferisce ad un anno Scolastico diverso da quello "
                                           "selezionato.Impossibile proseguire"));
    return out;
  }
  if (c.scuola.left(4) != corsa.sel.scuola) {
    erroreScr(ambiente, QStringLiteral("Il file <") + nativo +
                            QStringLiteral("> si riferisce ad una Scuola diverso da quella "
                                           "selezionata.Impossibile proseguire"));
    return out;
  }
  if (c.ordine != corsa.ordine) {
    erroreScr(ambiente, QStringLiteral("Il file <") + nativo +
                            QStringLiteral("> si riferisce ad una Ordine Scuola diverso da quello "
                                           "selezionato.Impossibile proseguire"));
    return out;
  }
  // The value needs a dash, and the trimmed text before it is the id: "2 - xyz" matches an
  // idFrazTemp of "2". Without a dash the file is refused.
  const qsizetype trattino = c.frazione.indexOf(QLatin1Char('-'));
  if (trattino < 0 || c.frazione.left(trattino).trimmed() != corsa.idFrazTemp) {
    erroreScr(ambiente, QStringLiteral("Il file <") + nativo +
                            QStringLiteral("> si riferisce ad una Frazione Temporale diversa da quello "
                                           "selezionato.Impossibile proseguire"));
    return out;
  }
  out.classe = c.classe.left(10).trimmed();
  // Changes the caller's run object, so the curriculum lookup, the selection filter and the row
  // keys work on the file's class from here on.
  corsa.sel.classe = out.classe;
  if (!Leggi_Id_Classe_Alunno(ambiente, corsa.sel.scuola, corsa.sel.anno, out.classe)) {
    erroreScr(ambiente, QStringLiteral("La classe <") + out.classe + QStringLiteral("> sul file <") + nativo +
                            QStringLiteral("> non è presente su Voved. Impossibile proseguire"));
    return out;
  }
  const bool giudizi = corsa.ordine == QLatin1String("EE") || corsa.ordine == QLatin1String("MM");
  const bool valutazioni = corsa.ordine == QLatin1String("EE") || classeDiTerzaScr(corsa, out.classe);
  QString ultimo;
  // Takes the whole header value, not the class cut to ten characters above, since the student
  // codes are extracted from that same value.
  const QStringList codici = Codici_Studenti_Scr(c.classe);
  for (qsizetype k = 0; k < codici.size(); ++k) {
    const QString& codice = codici.at(k);
    if (fermataScr(ambiente, k, codici.size())) {
      interrottaScr(ambiente, corsa);
      // With fine still true the caller goes no further; clearing the list makes sure no partial
      // class is handed back.
      out.studenti.clear();
      return out;
    }
    const std::optional<Alunno_Trovato> a = Leggi_Id_Alunno(ambiente, false, codice);
    if (!a) {
      erroreScr(ambiente, QStringLiteral("Lo Studente con codice <") + codice +
                              QStringLiteral("> sul file non è presente su Voved. Verrà Scartato"));
      continue;
    }
    // Only a student of this class and year: an edited file must not write votes for anybody else.
    const std::optional<Curricolo_Alunno> cur =
        Leggi_Curricolo_Alunni(ambiente, corsa.sel, true, codice, corsa.sel.anno);
    // Both a missing curriculum and one whose flagAttivo is 0 exclude the student.
    if (!cur || cur->flagAttivo == 0) {
      erroreScr(ambiente, QStringLiteral("Lo Studente con codice <") + codice +
                              QStringLiteral("> sul file non risulta nella classe <") + out.classe +
                              QStringLiteral("> per l'a.s. ") + corsa.sel.anno +
                              QStringLiteral(". Verrà Scartato"));
      continue;
    }
    const Esito_Filtro f = Filtra_Selezioni(ambiente, corsa.sel, QString(), ultimo, a->cognome, a->nome);
    if (f == Esito_Filtro::Salta) continue;
    if (f == Esito_Filtro::Ferma) {
      out.studenti.clear();
      return out;
    }
    corsa.mostra(QStringLiteral("STUDENTE IN ESAME: ") + a->cognome + QLatin1Char(' ') + a->nome);
    Studente_Scr s;
    s.codice = codice;
    // The votes start after the first 30 characters of the value; a value no longer than that
    // gives an empty text and so no subject entries.
    s.voti = c.valore(Sezione_Studenti_Scr, QStringLiteral("Stu_") + codice).mid(30);
    if (giudizi)
      s.giudizio = Ripristina_A_Capo(c.valore(Sezione_Giudizi_Scr, QStringLiteral("Giudizio_") + codice));
    if (valutazioni)
      s.valutazione =
          Ripristina_A_Capo(c.valore(Sezione_Valutazione_Scr, QStringLiteral("Valutazione_") + codice));
    out.studenti.push_back(std::move(s));
  }
  out.fine = false;
  return out;
}

// Builds one result per extracted student, in the same order. It reads the database to check
// subjects and votes but leaves all writing to the caller.
std::vector<Righe_Studente_Scr> Decide_Voti_Scr(platform::Ambiente& ambiente, const Corsa_Scrutinio& corsa,
                                                const Estratti_Scr& estratti) {
  std::vector<Righe_Studente_Scr> righe;
  const bool eeMm = corsa.ordine == QLatin1String("EE") || corsa.ordine == QLatin1String("MM");
  const bool terza = classeDiTerzaScr(corsa, estratti.classe);
  for (const Studente_Scr& s : estratti.studenti) {
    Righe_Studente_Scr r;
    r.alunno = s.codice;
    // The state starts as "C" and can only fall to "N", at the first accepted subject that lacks
    // something. Subjects dropped as unknown are skipped before that test and do not affect it.
    r.stato = QStringLiteral("C");
    // Each entry is 21 characters: subject 10, votes 8, hours 3. Rounding keeps a last entry that
    // lost its trailing blanks: 60 characters give 60 / 21 = 2.86, so 3 entries, the third having
    // 18 characters and no hours.
    const long voci = std::lrint(double(s.voti.size()) / 21.0);
    for (long e = 1; e <= voci; ++e) {
      const QString voce = s.voti.mid(21 * e - 21, 21);
      const QString materia = voce.left(10).trimmed();
      const QString stringaVoti = voce.mid(10, 8);
      const std::optional<Materia_Letta> m = Leggi_id_Materia(ambiente, materia);
      if (!m) {
        erroreScr(ambiente,
                  QStringLiteral("Attenzione!! La materia <") + materia +
                      QStringLiteral("> indicata su file non esiste su Voved e pertanto verrà scartata."));
        continue;
      }
      Voti_Materia v;
      const auto voti = Converte_Voti(ambiente, Colonna_Codici::Scrutinio, s.codice, stringaVoti,
                                      [&ambiente](const QString& avviso) { erroreScr(ambiente, avviso); });
      for (int i = 0; i < 4; ++i) v.voti[std::size_t(i)] = voti[std::size_t(i)];
      if (eeMm && r.stato == QLatin1String("C")) {
        // Three things make the student "N": a vote field of eight zeros, an empty giudizio when
        // the subject's flagTm is "6", or an empty valutazione where one is expected, in order
        // "EE" or a third class.
        if (stringaVoti == QLatin1String("00000000") ||
            (m->flagTm == QLatin1String("6") && s.giudizio.isEmpty()) ||
            (s.valutazione.isEmpty() && (corsa.ordine == QLatin1String("EE") || terza)))
          r.stato = QStringLiteral("N");
      }
      bool numero = false;
      // Blank or non-numeric hours fail the conversion and are stored as 0; "  7" is stored as 7.
      const int ore = voce.mid(18, 3).trimmed().toInt(&numero);
      v.ore = QString::number(numero ? ore : 0);
      // This is the position in the file, not a count of accepted subjects: if the second of three
      // is unknown, the rows carry 1 and 3.
      v.progressivo = QString::number(e);
      // The giudizio belongs to the student, but it is stored with the subject whose flagTm is
      // "6".
      if (eeMm && m->flagTm == QLatin1String("6") && !s.giudizio.isEmpty()) v.testo = s.giudizio;
      r.materie.emplace_back(
          Chiave_Materia{corsa.sel.scuola, corsa.sel.anno, s.codice, corsa.idFrazTemp, materia},
          std::move(v));
    }
    if (corsa.ordine != QLatin1String("SS")) {
      r.scriviVam = true;
      r.testo = s.valutazione;
      if (terza && !r.testo.isEmpty()) {
        // The eligibility vote: kept only when VOVED holds it, as an id or through its file code.
        QString codice;
        QString id = r.testo;
        // A result of 0 means found. The text is tried as an id first and then, translated, as a
        // file code; if both fail the id becomes empty, the user is warned and an empty text is
        // written.
        if (Legge_Id_Voto_Su_Tb_Alu_Vt(ambiente, 0, id, codice) != 0) {
          const std::optional<QString> tradotto = Id_Da_Codice(Colonna_Codici::Scrutinio, r.testo);
          id = tradotto && !tradotto->isEmpty() &&
                       Legge_Id_Voto_Su_Tb_Alu_Vt(ambiente, 0, *tradotto, codice) == 0
                   ? *tradotto
                   : QString();
        }
        if (id.isEmpty())
          erroreScr(ambiente, QStringLiteral("Attenzione!! il voto di idoneità <") + r.testo +
                                  QStringLiteral("> dello studente <") + s.codice +
                                  QStringLiteral("> non esiste su Voved. Controllare"));
        r.testo = id;
      }
    }
    righe.push_back(std::move(r));
  }
  return righe;
}

Esito_Import Importa_File_Scr(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa, const QString& nome) {
  output::Memo_Letture::Corsa memo(ambiente);
  // The run is long work: it shows how far it is, and the person may stop it with nothing written.
  const platform::WorkScope lavoro(ambiente.host(), corsa.titolo);
  Esito_Import esito;
  const Estratti_Scr estratti = Estrae_Studenti_e_Voti(ambiente, corsa, nome);
  if (estratti.fine) return esito;
  // Catches a stop asked for after the last check inside the student loop, which for a small class
  // is the one before its first student.
  if (platform::long_work::stopRequested(ambiente.host())) {
    interrottaScr(ambiente, corsa);
    return esito;
  }
  esito.classe = estratti.classe;
  esito.prRiga = int(estratti.studenti.size());
  // The log of the run: created empty, never shown (this import writes nothing into it).
  Registro_Segnalazioni log;
  if (log.scrivi(ambiente.host(), corsa.titolo, Testi_Disco_Scrutini(), corsa.cartella))
    esito.log = Registro_Segnalazioni::Percorso(corsa.cartella);
  const std::vector<Righe_Studente_Scr> righe = Decide_Voti_Scr(ambiente, corsa, estratti);
  // Read once, so all the rows of a run carry the same date even if it passes midnight.
  const QString data = ambiente.oggi().toString(QStringLiteral("yyyy-MM-dd"));
  try {
    // Declared inside the try block so that an exception destroys it, uncommitted, before a
    // handler runs: the message boxes below open when the transaction has already ended.
    platform::db::TransactionScope transazione(ambiente.connessione());
    const Tabelle_Valutazioni tabelle(ambiente, corsa.ordine, estratti.classe, corsa.frazConEsito);
    for (std::size_t k = 0; k < righe.size(); ++k) {
      // Thrown rather than returned so that a stop leaves through the same rollback as an error.
      // The check at index 0 also catches a stop requested while the rows were being decided.
      if (fermataScr(ambiente, qsizetype(k), qsizetype(righe.size()))) throw Scrittura_Scr_Fermata{};
      const Righe_Studente_Scr& r = righe[k];
      for (const auto& [chiave, voti] : r.materie) {
        tabelle.Registra_Voti_Su_Tb_Sce_Vad(chiave, voti);
        // Order "MM" stores its votes in a second table as well; both writes share the
        // transaction, so the two cannot end up with different sets of rows.
        if (corsa.ordine == QLatin1String("MM")) tabelle.Registra_Voti_Su_Tb_Alu_Vad(chiave, voti);
      }
      if (r.scriviVam)
        tabelle.Registra_Su_Tb_Alu_Vam(
            Chiave_Alunno{corsa.sel.scuola, corsa.sel.anno, r.alunno, corsa.idFrazTemp}, r.stato, r.testo,
            data);
    }
    transazione.commit();
  } catch (const Scrittura_Scr_Fermata&) {
    interrottaScr(ambiente, corsa);
    // The count was set before writing, and after the rollback none of those students has been
    // imported.
    esito.prRiga = 0;
    return esito;
  } catch (const platform::Errore& e) {
    ambiente.host().messageBox(Testo_Import_Annullato(e.numero(), e.descrizione()), mb::Critical,
                               corsa.titolo);
    return esito;
  }
  // Reached only after a successful commit, so the flag tells the caller that the rows are really
  // stored.
  esito.eseguita = true;
  return esito;
}

}  // namespace exchange::scrutiny
