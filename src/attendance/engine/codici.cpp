/*
 * Looks up the codes met while counting, each in its own table, through the Memo_Letture of the
 * Ambiente, which can keep answers during a run. A missing row comes back as the error number
 * NessunRecordCorrente inside the answer, and each lookup decides what that means: a quiet flag, a
 * default, or a message shown once. For the messages, absence types and holidays share the set
 * Segnalati, which Crea_Giorni_Mese empties. Other failures are shown and do not leave these
 * functions.
 */
#include "attendance/engine/codici.h"

#include "attendance/engine/testi.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QHash>

#include <vector>

namespace attendance::engine {

namespace {

// Inside a run, the permit and credit types already read, by code, staff kind and school order:
// every punch with a code asks for its type.
struct Tipo_Reg_Letto {
  QString docAta;
  QString ordine;
  output::Lettura_Codice letta;
};
struct Tipi_Reg_Della_Corsa {
  QHash<QString, std::vector<Tipo_Reg_Letto>> perCodice;
};

// Searches the run's own list first and falls back on the memo. The answer's fields are known by
// position: 0 the make-up flag, 1 the maximum, 2 the kind letter, 3 the description.
// Leggi_Id_Tipo_Reg uses these numbers, so the order of the columns must not change.
output::Lettura_Codice leggiTipoReg(platform::Ambiente& ambiente, const Stato_QVORSTFP& s, const QString& id) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  auto* corsa = memo.dellaCorsa<Tipi_Reg_Della_Corsa>();
  // The trimmed code serves both as the key of the list and in the query, so padded and plain
  // spellings share one answer.
  const QString codice = id.trimmed();
  std::vector<Tipo_Reg_Letto>* letti = nullptr;
  if (corsa) {
    // This creates an empty list for a new code. The pointer is used again after the read, so
    // nothing may add another code to perCodice in between: a growing QHash can move its values.
    letti = &corsa->perCodice[codice];
    for (const Tipo_Reg_Letto& t : *letti)
      if (t.docAta == s.Cod_Doc_Ata && t.ordine == s.Cod_Ordine_Scuola) return t.letta;
  }
  // Inside a print run the answer is kept for the run, a missing code too (it is told nothing).
  output::Lettura_Codice letta = memo.leggi(
      ambiente.connessione(), QStringLiteral("tb_peo_assb"),
      {QStringLiteral("fs_assb_id"), QStringLiteral("fs_assb_doc_ata"), QStringLiteral("fs_assb_os")},
      {codice, s.Cod_Doc_Ata, s.Cod_Ordine_Scuola},
      {QStringLiteral("fs_assb_recupero"), QStringLiteral("ft_assb_max"), QStringLiteral("fs_assb_tp_riga"),
       QStringLiteral("fs_assb_desc")},
      true, true);
  if (letti) letti->push_back({s.Cod_Doc_Ata, s.Cod_Ordine_Scuola, letta});
  return letta;
}

}  // namespace

void Leggi_Id_Tipo_Reg(platform::Ambiente& ambiente, const Stato_QVORSTFP& s, const QString& id, int nc,
                       int& ok, QString& descrizione) {
  descrizione.clear();
  ok = 0;
  QString durata = QStringLiteral("00.00");
  try {
    const output::Lettura_Codice letta = leggiTipoReg(ambiente, s, id);
    // A missing code is no failure here: mode 0 answers a bare "00.00" with no flag in front, so
    // callers must look at `ok` before they split the text.
    if (letta.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      ok = 1;
      if (nc == 0) descrizione = durata;
      return;
    }
    if (nc == 0) {
      // The flag has a try of its own so that, if it fails, the duration is still appended and
      // mode 0 does not end with an empty text.
      try {
        descrizione = letta.testoNonNullo(0);
      } catch (const std::exception& e) {
        ok = 1;
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tipo_Reg"), e);
      }
      const QString massimo = Orologio_Memorizzato(letta.valore(1));
      // Five characters keep hours and minutes. Flag "0" with a maximum of two hours gives
      // "002.00", which Conta_Scrittura takes apart as the first character and the rest.
      if (!massimo.isEmpty()) durata = massimo.left(5);
      descrizione += durata;
    } else if (nc == 1) {
      descrizione = letta.testoNonNullo(2);
    } else if (nc == 2) {
      descrizione = letta.testoNonNullo(3);
    }
  } catch (const std::exception& e) {
    ok = 1;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tipo_Reg"), e);
  }
}

void Leggi_Id_Tipo_Assenza(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& id,
                           QString& descrizione, QString& cod_tot) {
  try {
    // Inside a print run a type found is kept for the run; a missing one is read again, and told once.
    const output::Lettura_Codice letta = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_per_assen"), {QStringLiteral("fs_assen_cod")}, {id},
        {QStringLiteral("fs_assen_desc"), QStringLiteral("fs_assen_c_tot")});
    if (letta.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      // The prefix keeps absence codes apart from holiday ids in the shared set, as "assenza|7"
      // and "festivo|7". The insertion succeeds the first time, and that is when the message
      // appears.
      if (s.Segnalati.insert(QStringLiteral("assenza|") + id).second)
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tipo_Assenza"),
                                 platform::Errore(platform::codici::NessunRecordCorrente));
      return;
    }
    // The two results are assigned one after the other, so a failure on the second leaves the new
    // description beside the old group.
    descrizione = letta.testoNonNullo(0);
    cod_tot = letta.testoNonNullo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tipo_Assenza"), e);
  }
}

void Leggi_Id_Giorno_Festivo(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& id,
                             QString& descrizione) {
  try {
    const output::Lettura_Codice letta = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_usr_holiday"), {QStringLiteral("fs_hday_id")}, {id},
        {QStringLiteral("fs_hday_desc")});
    if (letta.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      if (s.Segnalati.insert(QStringLiteral("festivo|") + id).second)
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Giorno_Festivo"),
                                 platform::Errore(platform::codici::NessunRecordCorrente));
      return;
    }
    descrizione = letta.testoNonNullo(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Giorno_Festivo"), e);
  }
}

// `cod_ass` is matched with fs_total_id and `id` with fs_total_cod. Both are plain strings, so the
// compiler will not notice swapped arguments. On a failure `descrizione` keeps what it held.
void Leggi_Id_Totali_Assenze(platform::Ambiente& ambiente, const QString& id, const QString& cod_ass,
                             QString& descrizione) {
  try {
    // A group without the row gives "0" and tells nothing: inside a run that answer is kept too.
    const output::Lettura_Codice letta =
        output::memo_letture(ambiente).leggi(ambiente.connessione(), QStringLiteral("tb_per_total"),
                                             {QStringLiteral("fs_total_id"), QStringLiteral("fs_total_cod")},
                                             {cod_ass, id}, {QStringLiteral("fs_total_fest")}, true, true);
    if (letta.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      descrizione = QStringLiteral("0");
      return;
    }
    descrizione = letta.testoNonNullo(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Totali_Assenze"), e);
  }
}

}  // namespace attendance::engine
