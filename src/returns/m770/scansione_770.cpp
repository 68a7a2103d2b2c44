/*
 * Takes one person through the scan: checks that a CUD exists, asks the user in piloted mode,
 * builds the record text step by step and hands it over to be stored. The steps append to one
 * shared text, so their order is the order of the fields in the record. Some steps are functions
 * in this program's units and others are operations set by the window, which may be empty. A
 * person can be left at several points before storing, and nothing built so far is then kept;
 * `Fine` at 2 tells the caller to stop the whole scan.
 */
#include "returns/m770/scansione_770.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/m770/campi_record_g.h"
#include "returns/m770/parte_b.h"
#include "returns/m770/parte_c_sez1.h"
#include "shell/messaggi.h"

namespace returns::m770 {

namespace {

// A fault of the scan's own steps is told and the next step follows; "no current record" ends the
// person silently.
class Passi {
 public:
  // Keeps a reference, so the environment must outlive this object.
  explicit Passi(platform::Ambiente& ambiente) : ambiente_(ambiente) {}
  // False when the person must be left.
  bool operator()(const std::function<void()>& passo) {
    try {
      passo();
    } catch (const platform::Errore& e) {
      // This test must stay ahead of the general handling: "no current record" gives false and the
      // caller leaves the person, while another fault is shown and gives true, so the record goes
      // on with what the failed step had appended.
      if (e.numero() == platform::codici::NessunRecordCorrente) return false;
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
    return true;
  }

 private:
  platform::Ambiente& ambiente_;
};

// Calling an empty `std::function` throws `std::bad_function_call`, which would be shown as a
// fault; the test makes an unset operation a step that does nothing.
void chiama(const std::function<void(QString&)>& operazione, QString& riga) {
  if (operazione) operazione(riga);
}

}  // namespace

void EsaminaRecord(platform::Ambiente& ambiente, Scansione_770& s, int& Fine) {
  Passi passo(ambiente);
  Cud_Dipendente& cud = s.Cud;
  // Brings the row key back to the main row, since the steps of the previous person may have moved
  // it.
  cud.Cod_Key2 = QStringLiteral("0001");
  // The rows are read afresh for each person examined, and kept only while the person's record is built.
  cud.Lette = {};

  // A person without the fiscal code of the CUD has no CUD of the month.
  int nonTrovato = 0;
  QString valore;
  // The fiscal code is read for `nonTrovato`; the text in `valore` is not used afterwards.
  Leggi_Campo_Cud_Dipendente(ambiente, cud, {}, nonTrovato, cud.Cod_Key2, cud.Cod_Modulo,
                             QStringLiteral("0001"), QStringLiteral("0000"), QStringLiteral("0016"), valore);
  if (nonTrovato == 1) return;

  QString riga;
  const QString nome = cud.Cognome.trimmed() + QLatin1Char(' ') + cud.Nome.trimmed();
  if (s.Pilota) {
    const int risposta = ambiente.host().messageBox(
        QStringLiteral("Il Dipendente ") + nome + QStringLiteral(" soddisfa le selezioni impostate. ") +
            QStringLiteral(" Vuoi trattare il CUD selezionato ?"),
        platform::mb::YesNoCancel, QStringLiteral("Generazione Scritture mod. 770"));
    // No leaves this person with `Fine` untouched, so the scan can go on to the next; Cancel sets
    // it to 2.
    if (risposta == platform::mb::No) return;
    if (risposta == platform::mb::Cancel) {
      Fine = 2;
      return;
    }
  }
  s.Pannello = QStringLiteral("Elaborazione in corso del Dipendente ") + nome;
  if (s.Operazioni.Mostra_Pannello) s.Operazioni.Mostra_Pannello(s.Pannello);

  // Captures `riga` and `Fine` by reference, so it stores the text as it stands when called, not
  // as it is here. With no store operation set, `Fine` stays as it was.
  const auto memorizza = [&] {
    if (s.Operazioni.Scrive_Record_Temporanei && !s.Operazioni.Scrive_Record_Temporanei(riga)) Fine = 2;
  };

  if (s.Dipendenti) {
    int salta = 0;
    // An employee whose section 9 adds up to 0 over rows 1 to 3 is left before `PrRiga` goes up,
    // and so is not counted as treated.
    Verifica_Se_Da_Trattare(ambiente, cud, 9, 1, 3, salta);
    if (salta == 1) return;
    ++s.PrRiga;
    if (!passo([&] { Prepara_Record_G_Parte_A(ambiente, s, riga); })) return;
    if (!passo([&] { Prepara_Record_G_Parte_B(ambiente, s, riga); })) return;
    if (!passo([&] { chiama(s.Operazioni.Prepara_Record_G_Annotazioni, riga); })) return;
    double familiari = 0;
    Verifica_Campi(ambiente, cud, 30, 30, QStringLiteral("0001"), QStringLiteral("0001"), familiari);
    // The family step runs for a non-zero sum of field 30; at zero the left side is false and the
    // build carries on without it.
    if (familiari != 0 && !passo([&] { chiama(s.Operazioni.Prepara_Record_G_Familiari, riga); })) return;
    if (!passo([&] { Prepara_Record_G_Parte_C_Sez1(ambiente, s, riga, Fine); })) return;
    // The user can stop the scan from within this step. Leaving here keeps the unfinished record
    // from being stored.
    if (Fine == 2) return;
    if (!passo([&] { chiama(s.Operazioni.Prepara_Record_G_Parte_C_Sez2, riga); })) return;
    if (!passo([&] { chiama(s.Operazioni.Prepara_Record_G_Parte_C_Inpdap, riga); })) return;
    // The result is not needed, as no step follows: a refusal to store reaches the caller through
    // `Fine`.
    passo(memorizza);
  } else {
    if (!passo([&] { chiama(s.Operazioni.Prepara_Record_H_Anagrafe, riga); })) return;
    // An empty text is the personal step's sign that there is nothing to declare, so the payee is
    // left before being counted.
    if (riga.isEmpty()) return;
    ++s.PrRiga;
    if (!passo([&] { chiama(s.Operazioni.Prepara_Record_H_Compensi, riga); })) return;
    passo(memorizza);
  }
}

void Prepara_Record_G_Parte_A(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga) {
  struct Campo {
    int numero;
    const char* sub;
    const char* tipo;
  };
  // Ties each record field to the CUD field it is read from and to its format: {11, "0030", "N1"}
  // reads field "0030" and writes it as "DA001011". The order of the rows is the order in the
  // record.
  static const Campo campi[] = {
      {1, "0016", "CF"},  {2, "0014", "AN"},  {3, "0015", "AN"},  {4, "0017", "AN"},  {5, "0018", "DT"},
      {6, "0021", "AN"},  {7, "0022", "PR"},  {8, "0007", "AN"},  {11, "0030", "N1"}, {12, "0031", "AN"},
      {13, "0032", "PR"}, {14, "0033", "AN"}, {15, "0035", "AN"}, {16, "0036", "PR"}, {17, "0023", "AN"},
      {18, "0024", "PR"}, {19, "0025", "AN"}};
  Cud_Dipendente& cud = s.Cud;
  for (const Campo& c : campi) {
    // The try is inside the loop, so a field that fails is told and the fields after it are still
    // written.
    try {
      const QString tipo = QString::fromLatin1(c.tipo);
      int nonTrovato = 0;
      QString valore;
      Leggi_Campo_Cud_Dipendente(ambiente, cud, tipo, nonTrovato, cud.Cod_Key2, cud.Cod_Modulo,
                                 QStringLiteral("0001"), QStringLiteral("0000"), QString::fromLatin1(c.sub),
                                 valore);
      if (valore.isEmpty()) continue;
      Aggiungi_Campo_Non_Posizionale(
          ambiente, Riga, QStringLiteral("DA001%1").arg(c.numero, 3, 10, QLatin1Char('0')), valore, tipo);
    } catch (const std::exception& e) {
      Mostra_Errore_Campo(ambiente, c.numero, QStringLiteral("Prepara_Record_G_Parte_A"), e);
    }
  }
}

}  // namespace returns::m770
