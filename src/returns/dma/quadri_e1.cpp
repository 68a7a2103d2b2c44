/*
 * Writes the modules of quadro E1, either for a service row or for periods typed in by hand. Both
 * ways end in the same builder: a typed period is first turned into amounts in Pro and an
 * artificial service row, then passed on as if it were the employee's last module. Pro and Pru are
 * therefore overwritten from 32 to 46 by the typed periods, and service rows that need the payroll
 * amounts must be handled before them. A field that fails is told and left out, as in quadro E0.
 */
#include "returns/dma/quadri_e1.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/int_qua.h"
#include "returns/dma/ripartizione.h"
#include "returns/letture_invii.h"
#include "returns/monthly/formatta_770.h"

#include <functional>

namespace returns::dma {

namespace {

const QString Nome_Sub_E1 = QStringLiteral("Prepara_Record_C_Quadro_E1_DMA");

// The fixed rate of field 008.
const QString Aliquota_Fissa = QStringLiteral("6,91");

}  // namespace

void Prepara_Record_C_Quadro_E1_DMA(platform::Ambiente& ambiente, Stato_Quadri& stato, int Nr, int Ndet,
                                    const QString& Riga_Ser, monthly::Importi_Riga& Pro,
                                    monthly::Importi_Riga& Pru, double Tot_Ore, QString& Rdma) {
  double somma = 0;
  // The test comes before anything is written or set, so an employee without these amounts leaves
  // both the record and Ok_Espero untouched. Elements 36, 39 and 40 count in the sum but have no
  // field of their own below.
  for (std::size_t k = 32; k <= 40; ++k) somma += Pro[k];
  if (somma == 0) return;
  stato.Ok_Espero = 1;
  platform::Host& host = ambiente.host();

  QString inizio;
  QString fine;
  double peso = 0;
  if (!Riga_Ser.isEmpty()) {
    inizio = Riga_Ser.mid(0, 10);
    fine = Riga_Ser.mid(10, 10);
    peso = Peso_Riga_Servizio(Riga_Ser).Peso;
  } else {
    const QString mese = stato.Gen.Mese;
    int gg = 0;
    Tot_Giorni_Mese(stato.Anno_Sel, mese.toInt(), gg);
    inizio = QStringLiteral("01/") + mese + QLatin1Char('/') + stato.Anno_Ril;
    fine = QStringLiteral("%1").arg(gg, 2, 10, QLatin1Char('0')) + QLatin1Char('/') + mese +
           QLatin1Char('/') + stato.Anno_Ril;
  }
  // The mark at character 36 drives fields 009 and 011 together. With an empty row `mid` gives an
  // empty string, so neither is filled.
  const bool cessazione = Riga_Ser.mid(36, 1) == QLatin1String("S");
  const QString prefisso =
      QStringLiteral("E1") + QStringLiteral("%1").arg(Nr, 3, 10, QLatin1Char('0')).right(3);

  const auto quota = [&](std::size_t k) {
    QString campo;
    Calcola_Campo(Nr, Ndet, Pro[k], Pru[k], peso, Tot_Ore, campo);
    return campo;
  };
  const auto campo = [&](int numero, const char* tipo, const std::function<QString()>& valore) {
    QString v;
    try {
      v = valore();
    } catch (const platform::Errore& e) {
      host.messageBox(Messaggio_Errore_Campo(numero, Nome_Sub_E1, e.numero(), e.descrizione()),
                      platform::mb::Critical);
      return;
    }
    monthly::Aggiungi_Campo(host, Rdma, prefisso + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')),
                            v, QString::fromLatin1(tipo), true);
  };

  campo(1, "NU", [&] {
    QString codice;
    Leggi_Tb_Per_Fondo(ambiente, 1, codice, 1);
    return codice;
  });
  campo(3, "DT", [&] {
    QString data;
    Leggi_Tb_Per_Isc_Fon(ambiente, stato.Gen.Dipendente, data, 3);
    return data;
  });
  campo(4, "DT", [&] { return inizio; });
  campo(5, "DT", [&] { return fine; });
  // Rates are not split: each module carries them whole, while the amounts from field 012 on go
  // through `quota`.
  campo(6, "PC", [&] { return Numero_Semplice(Pro[44] + Pro[45]); });
  campo(7, "PC", [&] { return Numero_Semplice(Pro[46]); });
  campo(8, "PC", [&] { return Aliquota_Fissa; });
  campo(9, "DT", [&] { return cessazione ? fine : QString(); });
  campo(11, "NP", [&] { return cessazione ? QStringLiteral("002") : QString(); });
  campo(12, "VP", [&] { return quota(32); });
  campo(14, "VP", [&] { return quota(33); });
  campo(15, "VP", [&] { return quota(34); });
  campo(16, "VP", [&] { return quota(35); });
  campo(18, "VP", [&] { return quota(37); });
  campo(19, "VP", [&] { return quota(38); });
}

void Moduli_E1_Da_Periodi(platform::Ambiente& ambiente, Stato_Quadri& stato, const QString& Periodi,
                          monthly::Importi_Riga& Pro, monthly::Importi_Riga& Pru, int& Moduli,
                          QString& Rdma) {
  // Text that cannot be read as a number counts as 0, without a message.
  const auto numero = [](const QString& testo) {
    double v = 0;
    return Leggi_Numero_Virgola(testo, v) ? v : 0.0;
  };
  // A tail shorter than a full record is ignored.
  for (qsizetype p = 0; p + Lunghezza_Periodo_E1 <= Periodi.size(); p += Lunghezza_Periodo_E1) {
    const QString r = Periodi.mid(p, Lunghezza_Periodo_E1);
    // Clearing the whole range keeps the payroll's values, or those of the period before, out of
    // elements the record does not fill, such as 38 and 45. Field 006, the sum of 44 and 45, is
    // then the typed rate alone.
    for (std::size_t k = 32; k <= 46; ++k) {
      Pro[k] = 0;
      Pru[k] = 0;
    }
    Pro[32] = numero(r.mid(40, 10));
    Pro[33] = numero(r.mid(50, 10));
    Pro[34] = numero(r.mid(60, 10));
    Pro[35] = numero(r.mid(70, 10));
    Pro[37] = numero(r.mid(80, 10));
    Pro[44] = numero(r.mid(20, 10));
    Pro[46] = numero(r.mid(30, 10));
    // The builder reads the dates at 0 and 10 and the mark at 36, so the row is the two dates
    // followed by 19 zeros, 39 characters in all. That makes writing to index 36 valid.
    QString riga = r.left(20) + QString(19, QLatin1Char('0'));
    if (numero(r.mid(90, 10)) != 0) riga[36] = QLatin1Char('S');
    ++Moduli;
    // Passing the same number as Nr and Ndet makes each period a last module, which takes what Pru
    // has not yet used: here the whole amount.
    Prepara_Record_C_Quadro_E1_DMA(ambiente, stato, Moduli, Moduli, riga, Pro, Pru, 0, Rdma);
  }
}

}  // namespace returns::dma
