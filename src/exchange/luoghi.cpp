/*
 * Finds the local id for the municipality or hamlet of an imported person, and creates the places
 * that are not there. Verifica_Comune and Verifica_Frazione only look up and plan: a new place
 * gets an id and waits in pianificati_. scrivi() then inserts the planned rows and raises the
 * counters, and conferma() moves the plan into the two maps, where later lookups find it. The
 * calls must come in that order, with conferma() only after a write that succeeded.
 */
#include "exchange/luoghi.h"

#include "exchange/nuovi_id.h"
#include "exchange/registro_segnalazioni.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include <algorithm>

namespace exchange {

namespace {

// Column `colonna` of the first row of `tabella` whose `chiave` is `valore`, "" without one. Read
// through the run's memory: an import's deciding writes no place, and asks of the same ones for
// many people.
QString primoValoreLuogo(platform::Ambiente& ambiente, const QString& tabella, const QString& chiave,
                         const QString& valore, const QString& colonna) {
  const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), tabella, {chiave}, {valore}, {colonna}, true, true);
  if (l.completa()) return l.testo(0);
  // A read that fails otherwise than for a missing row fails here, as the query would.
  if (l.numeroErrore(0) != platform::codici::NessunRecordCorrente) l.valore(0);
  return QString();
}

}  // namespace

Luoghi::Luoghi(platform::Ambiente& ambiente, Registro_Segnalazioni& registro, const QString& titolo, bool silente,
               Mappa_Luoghi& comuni, Mappa_Luoghi& frazioni)
    : ambiente_(ambiente), registro_(registro), titolo_(titolo), silente_(silente), comuni_(comuni), frazioni_(frazioni) {}

QString Luoghi::Testo_Comune_Parziale(const QString& codice, const QString& persona, const QString& id) {
  return QStringLiteral("Attenzione!!, il codice <") + codice + QStringLiteral("> associato come <Comune> alla Anagrafica di <") +
         persona + QStringLiteral("> Non Esiste ed è stato caricato parzialmente su codice <") + id +
         QStringLiteral("> . Verificarlo in <File, Archivi Comuni, Comuni>");
}

QString Luoghi::Testo_Frazione_Parziale(const QString& codice, const QString& persona, const QString& id) {
  return QStringLiteral("Attenzione!!, il codice <") + codice +
         QStringLiteral("> associato come <Frazione> alla Anagrafica di <") + persona +
         QStringLiteral("> Non Esiste ed è stato caricato parzialmente con il codice <") + id +
         QStringLiteral("> . Verificarlo in <File, Archivi Comuni, Frazioni>");
}

QString Luoghi::cercaComune(const QString& colonna, const QString& valore) const {
  return primoValoreLuogo(ambiente_, QStringLiteral("tb_usr_comuni"), colonna, valore,
                          QStringLiteral("fs_comuni_id"));
}

QString Luoghi::cercaFrazione(const QString& colonna, const QString& valore) const {
  return primoValoreLuogo(ambiente_, QStringLiteral("tb_usr_fraz"), colonna, valore,
                          QStringLiteral("fs_fraz_id"));
}

// Both kinds of place share one list, so the flag keeps a hamlet and a municipality with the same
// key apart. The pointer holds only until the list next changes; the callers copy the id at once.
const Luoghi::Pianificato* Luoghi::pianificato(bool frazione, const QString& chiave) const {
  for (const Pianificato& p : pianificati_)
    if (p.frazione == frazione && p.chiave == chiave) return &p;
  return nullptr;
}

// Planned ids are not in the tables yet, so the search for a new one is told the highest number
// already given out in this plan, or 0 when there is none.
long long Luoghi::ultimoPianificato(bool frazione) const {
  long long ultimo = 0;
  for (const Pianificato& p : pianificati_)
    if (p.frazione == frazione) ultimo = std::max(ultimo, p.numero);
  return ultimo;
}

void Luoghi::avvisa(const QString& testo) {
  registro_.avvisa(ambiente_.host(), titolo_, silente_, testo);
}

Esito_Luogo Luoghi::Verifica_Comune(const QString& codice, const QString& persona, const QString& nome) {
  using A = Esito_Luogo::Azione;
  // A municipality created with its name only has no cadastral code: its name stands for it.
  const QString chiave = codice.isEmpty() ? QStringLiteral("\x01") + nome : codice;
  // With neither code nor name there is nothing to search for, and the outcome keeps its default
  // values.
  if (codice.isEmpty() && nome.isEmpty()) return {};
  // Places already confirmed are looked up before those still planned. The "\x01" in front of a
  // name keeps it from meeting a cadastral code with the same letters.
  QString id = comuni_.value(chiave);
  if (id.isEmpty())
    if (const Pianificato* p = pianificato(false, chiave)) id = p->id;
  if (!id.isEmpty()) {
    // The notice is repeated for each person who refers to a place created by the import, because
    // it names that person.
    avvisa(Testo_Comune_Parziale(codice, persona, id));
    return {A::Metti, id};
  }
  // An empty code is not searched, since it could match a municipality stored without one.
  if (!codice.isEmpty()) {
    const QString locale = cercaComune(QStringLiteral("fs_comuni_codcat"), codice);
    if (!locale.isEmpty()) return {A::Metti, locale};
  }
  // scrivi() inserts a municipality without its cadastral code, so the name is what finds such a
  // row in the table.
  const QString perNome = cercaComune(QStringLiteral("fs_comuni_desc"), nome);
  if (!perNome.isEmpty()) return {A::Metti, perNome};

  const Id_Luogo nuovo = Nuovo_Id_Comune(ambiente_.connessione(), ultimoPianificato(false));
  // When the counter is missing or the codes have run out, nothing is planned: the person gets a
  // notice and the outcome is Svuota without an id.
  if (nuovo.contatoreMancante) {
    avvisa(Testo_Contatore_Mancante(QStringLiteral("tb_usr_comuni"), codice.isEmpty() ? nome : codice));
    return {A::Svuota, {}};
  }
  if (nuovo.esauriti()) {
    avvisa(Testo_Codici_Luogo_Esauriti(codice, persona, false));
    return {A::Svuota, {}};
  }
  avvisa(Testo_Comune_Parziale(codice, persona, nuovo.id));
  // The number is kept beside the id because ultimoPianificato() and the raising of the counter in
  // scrivi() both work on it.
  pianificati_.append({false, chiave, nuovo.id, nome, nuovo.numero});
  return {A::Metti, nuovo.id};
}

Esito_Luogo Luoghi::Verifica_Frazione(const QString& codice, const QString& persona, const QString& nome) {
  using A = Esito_Luogo::Azione;
  QString id = frazioni_.value(codice);
  if (id.isEmpty())
    if (const Pianificato* p = pianificato(true, codice)) id = p->id;
  // Unlike a municipality, a hamlet met again gives no new notice.
  if (!id.isEmpty()) return {A::Metti, id};
  {
    // The hamlet of that id here is the same only when its name is the file's.
    const output::Lettura_Codice l = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_usr_fraz"), {QStringLiteral("fs_fraz_id")}, {codice},
        {QStringLiteral("fs_fraz_desc")}, true, true);
    // A missing row is a normal answer here and the search goes on; another read error is raised
    // by asking for the value.
    if (!l.completa() && l.numeroErrore(0) != platform::codici::NessunRecordCorrente) l.valore(0);
    if (l.completa() && l.testo(0) == nome) return {};
  }
  // Reached when the file's id is free here or belongs to a hamlet of another name. If "12" is
  // "Borgo" in the file but "Pieve" here, the id cannot be kept, and "Borgo" is looked for by
  // name.
  const QString perNome = cercaFrazione(QStringLiteral("fs_fraz_desc"), nome);
  if (!perNome.isEmpty()) return {A::Metti, perNome};

  const Id_Luogo nuovo = Nuovo_Id_Frazione(ambiente_.connessione(), ultimoPianificato(true));
  if (nuovo.contatoreMancante) {
    avvisa(Testo_Contatore_Mancante(QStringLiteral("tb_usr_fraz"), codice));
    return {A::Svuota, {}};
  }
  if (nuovo.esauriti()) {
    avvisa(Testo_Codici_Luogo_Esauriti(codice, persona, true));
    return {A::Svuota, {}};
  }
  avvisa(Testo_Frazione_Parziale(codice, persona, nuovo.id));
  pianificati_.append({true, codice, nuovo.id, nome, nuovo.numero});
  return {A::Metti, nuovo.id};
}

// Leaves the plan as it is, since conferma() still needs it. It opens no transaction: a throw
// halfway leaves the earlier inserts to be undone by whoever holds one.
void Luoghi::scrivi(platform::db::Connessione& db) const {
  long long comuni = 0;
  long long frazioni = 0;
  for (const Pianificato& p : pianificati_) {
    const QString tabella = p.frazione ? QStringLiteral("tb_usr_fraz") : QStringLiteral("tb_usr_comuni");
    const QString chiave = p.frazione ? QStringLiteral("fs_fraz_id") : QStringLiteral("fs_comuni_id");
    // The id was chosen while planning, and another user may have taken it since, so it is looked
    // up again just before the insert.
    platform::db::Recordset usato =
        db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(chiave, tabella), {p.id});
    if (!usato.eof())
      throw platform::Errore(platform::codici::VincoloViolato,
                             QStringLiteral("il codice <%1> di %2 è stato usato nel frattempo").arg(p.id, tabella));
    usato.close();
    if (p.frazione) {
      db.execute(QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES (?, ?)"), {p.id, p.nome});
      frazioni = std::max(frazioni, p.numero);
    } else {
      db.execute(QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_flag) VALUES (?, ?, '1')"),
                 {p.id, p.nome});
      comuni = std::max(comuni, p.numero);
    }
  }
  // Each counter is raised once, to the highest number written: planned numbers 41 and 43 raise it
  // to 43. A value of 0 means that no place of that kind was written, and its counter is left
  // alone.
  const auto alza = [&](const QString& nome, long long valore) {
    if (valore > 0 && !Alza_Contatore(db, QStringLiteral("tb_usr_seq"), nome, valore))
      throw platform::Errore(platform::codici::RigaNonTrovata,
                             QStringLiteral("il contatore <%1> di tb_usr_seq non esiste più").arg(nome));
  };
  alza(QStringLiteral("tb_usr_comuni"), comuni);
  alza(QStringLiteral("tb_usr_fraz"), frazioni);
}

void Luoghi::conferma() {
  // The keys are those the Verifica methods search with, so the next person with the same place
  // gets the same id.
  for (const Pianificato& p : pianificati_) (p.frazione ? frazioni_ : comuni_).insert(p.chiave, p.id);
  // Emptying the plan keeps a later scrivi() from inserting the same rows again; done before the
  // write, it would lose them.
  pianificati_.clear();
}

}  // namespace exchange
