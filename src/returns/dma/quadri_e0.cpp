/*
 * Builds one module of quadro E0 or V1 as coded fields appended to the caller's record. Each field
 * is a small function run by a common wrapper, which turns a failure into a message and goes on
 * with the next field. Amounts come from Pro and are split over the service rows with the help of
 * Pru, so an employee's modules must be built in order, from 1 to Ndet, on the same two arrays.
 * Some fields also change Pro or the state while they are computed, so the order of the fields
 * matters too. The blocks per fund come last and can be switched off.
 */
#include "returns/dma/quadri_e0.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/ripartizione.h"
#include "returns/monthly/formatta_770.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "shell/messaggi.h"

#include <cmath>
#include <functional>

namespace returns::dma {

namespace {

const QString Nome_Sub_E0 = QStringLiteral("Prepara_Record_C_Quadro_E0_Sez_I_DMA");

// A division as the builder's arithmetic does it: by zero it fails (0/0 an overflow).
double Dividi(double a, double b) {
  // A floating-point division by zero throws nothing in C++ and would give infinity or NaN, so the
  // divisor is tested first. The thrown Errore lets the field wrapper tell the failure and leave
  // the field out.
  if (b == 0) {
    if (a == 0) throw platform::Errore(platform::codici::Overflow);
    throw platform::Errore(11, QStringLiteral("Divisione per zero"));
  }
  return a / b;
}

}  // namespace

// The quadro E1 builder uses this message too, passing its own name as `sub`.
QString Messaggio_Errore_Campo(int campo, const QString& sub, long numero, const QString& descrizione) {
  return QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(campo) +
         QStringLiteral(" della Sub ") + sub +
         QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo + shell::Str(numero) +
         QLatin1Char('-') + descrizione;
}

void Prepara_Record_C_Quadro_E0_Sez_I_DMA(platform::Ambiente& ambiente, Stato_Quadri& stato, int Nr, int Ndet,
                                          const QString& Riga_Ser, double Retr_Tfr,
                                          monthly::Importi_Riga& Pro, monthly::Importi_Riga& Pru,
                                          double Tot_Ore, QString& Rdma) {
  platform::Host& host = ambiente.host();
  const Peso_Servizio peso = Peso_Riga_Servizio(Riga_Ser);
  const bool conRiga = !Riga_Ser.isEmpty();
  const bool v1 = stato.Tq == QLatin1String("V1");
  // Module 2 of E0 gives "E0002"; a field adds its number on three digits, so field 26 becomes
  // "E0002026".
  const QString prefisso = stato.Tq + QStringLiteral("%1").arg(Nr, 3, 10, QLatin1Char('0'));

  // Call it once per amount and module: the share of an earlier row goes into Pru, and a second
  // call for the same `k` would count it twice.
  const auto quota = [&](int k) {
    QString campo;
    Calcola_Campo(Nr, Ndet, Pro[static_cast<std::size_t>(k)], Pru[static_cast<std::size_t>(k)], peso.Peso,
                  Tot_Ore, campo);
    return campo;
  };
  const auto P = [&](int k) -> double& { return Pro[static_cast<std::size_t>(k)]; };
  // Builds one field: a failure is told and leaves the field out.
  const auto campo = [&](int numero, const char* tipo, const std::function<QString()>& valore,
                         const QString& codice = {}) {
    // Only platform::Errore is caught; other exceptions leave the builder. Whatever `valore`
    // changed in Pro or in the state before failing stays changed.
    QString v;
    try {
      v = valore();
    } catch (const platform::Errore& e) {
      host.messageBox(Messaggio_Errore_Campo(numero, Nome_Sub_E0, e.numero(), e.descrizione()),
                      platform::mb::Critical);
      return;
    }
    // An explicit code replaces the three digits, as for A37 and A38; `numero` then serves only
    // the error message.
    const QString c = codice.isEmpty() ? prefisso + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'))
                                       : prefisso + codice;
    monthly::Aggiungi_Campo(host, Rdma, c, v, QString::fromLatin1(tipo));
  };

  // The month of a period without a row.
  const QString mese = stato.Riepilogo ? stato.Gen.Mese : stato.Mese_Ril;

  if (v1) campo(0, "NU", [&] { return QString::number(stato.TpV); });
  campo(1, "DT", [&] {
    const QString inizio =
        conRiga ? Riga_Ser.mid(0, 10) : QStringLiteral("01/") + mese + QLatin1Char('/') + stato.Anno_Ril;
    if (v1) {
      const QString anno = inizio.right(4);
      // The first V1 year met is kept in the state, and later periods are compared with it. A
      // different year is told, but the date is still written and Anno_V1 keeps the first year. A
      // blank year is not compared.
      if (stato.Anno_V1.trimmed().isEmpty()) {
        stato.Anno_V1 = anno;
      } else if (!anno.trimmed().isEmpty() && anno != stato.Anno_V1) {
        host.messageBox(
            QStringLiteral("Attenzione, la procedura non consente di rilevare nella stessa fornitura "
                           "retribuzioni su quadro V1 appartenenti a due anni diversi (") +
                stato.Anno_V1 + QStringLiteral(" e ") + anno + QLatin1Char(')'),
            platform::mb::Critical);
      }
    }
    return inizio;
  });
  campo(2, "DT", [&] {
    if (conRiga) return Riga_Ser.mid(10, 10);
    int gg = 0;
    Tot_Giorni_Mese(stato.Anno_Sel, mese.toInt(), gg);
    return QStringLiteral("%1").arg(gg, 2, 10, QLatin1Char('0')) + QLatin1Char('/') + mese +
           QLatin1Char('/') + stato.Anno_Ril;
  });
  campo(3, "NU", [&] { return P(2) + P(3) + P(4) + P(5) + P(7) != 0 ? QStringLiteral("1") : QString(); });
  campo(4, "NU", [&] { return P(9) != 0 ? QStringLiteral("7") : QString(); });
  // Fund 9 counts only when both P(11) and P(12) are there. Otherwise both are taken out of P(22)
  // and P(23) and set to 0, so this must run before fields 039 and 040 and before the fund blocks.
  // With P(11) = P(22) = 100 and P(12) = P(23) = 0, all four end at 0 and the block of fund 9 is
  // skipped. On a further module the subtraction takes away 0.
  campo(5, "NU", [&] {
    if (P(11) != 0 && P(12) != 0) return QStringLiteral("9");
    P(22) -= P(11);
    P(23) -= P(12);
    P(11) = 0;
    P(12) = 0;
    return QString();
  });
  campo(7, "AN", [] { return QStringLiteral("07"); });
  campo(8, "AN", [] { return QStringLiteral("01"); });
  campo(9, "AN", [&] {
    QString codici;
    QString gruppo;
    monthly::Leggi_Id_Qualifica(ambiente, stato.Gen.Qualifica, peso.Ore_Intere, codici, gruppo,
                                {stato.Gen.Dipendente, stato.Istituto_Principale});
    // `codici` is read as three codes of six characters: from "AAAAAABBBBBBCCCCCC", N01 takes the
    // A's, R01 and N08 the C's, and other categories the B's.
    const QString cat = stato.Gen.Categoria;
    if (cat == QLatin1String("R01") || cat == QLatin1String("N08")) return codici.mid(12, 6);
    if (cat == QLatin1String("N01")) return codici.mid(0, 6);
    return codici.mid(6, 6);
  });
  campo(10, "NU", [&] {
    return Riga_Ser.mid(36, 1).toUpper() == QLatin1String("S") ? QStringLiteral("18") : QString();
  });
  campo(11, "NU", [&] { return peso.Part_Time ? QStringLiteral("9") : QStringLiteral("13"); });
  campo(12, "NU", [&] {
    // A missing or zero type counts as 4, and 4 becomes 5 for part time. Other types stay as the
    // row has them, part time or not.
    int tipo = static_cast<int>(Numero_Iniziale(Riga_Ser.mid(37, 2)));
    if (tipo == 0) tipo = 4;
    if (tipo == 4 && peso.Part_Time) tipo = 5;
    return QString::number(tipo);
  });
  campo(13, "AN", [&] { return peso.Part_Time ? QStringLiteral("P") : QString(); });
  campo(14, "PC", [&] {
    if (!peso.Part_Time) return QString();
    // 18 weekly hours out of 24 give 75. Full hours of 0 make Dividi throw, and the field is left
    // out with a message.
    return Numero_Semplice(Arrotonda_Due_Decimali(Dividi(peso.Ore_Settimanali * 100, peso.Ore_Intere)));
  });
  campo(15, "NU", [&] {
    QString v;
    if (conRiga) {
      // Each row takes its days from what the earlier rows left in P(1); the last row, or one with
      // more days than are left, takes the whole rest. With P(1) = 30 and rows of 10 and 20 days,
      // the first leaves 20 and the second writes 20. A part-time row writes no days but still
      // uses them up, so the rows after it stay right.
      if (Nr < Ndet && peso.Giorni <= P(1)) {
        v = Riga_Ser.mid(20, 2);
        P(1) -= peso.Giorni;
      } else {
        v = Numero_Semplice(P(1));
        P(1) = 0;
      }
      if (peso.Part_Time) v.clear();
    } else if (P(1) != 0) {
      v = Numero_Semplice(P(1));
    }
    return v;
  });
  if (v1) campo(24, "NU", [] { return QStringLiteral("1"); });
  campo(26, "VP", [&] { return quota(2); });
  campo(27, "VP", [&] { return quota(3); });
  campo(28, "VP", [&] { return quota(4); });
  campo(29, "VP", [&] { return quota(5); });
  campo(31, "VP", [&] { return quota(6); });
  campo(32, "VP", [&] { return quota(7); });
  campo(33, "VP", [&] { return quota(8); });
  campo(
      37, "VP", [&] { return quota(9); }, QStringLiteral("A37"));
  campo(
      38, "VP", [&] { return quota(10); }, QStringLiteral("A38"));
  campo(39, "VP", [&] { return quota(11); });
  campo(40, "VP", [&] { return quota(12); });
  campo(42, "VP", [&] { return quota(13); });
  campo(43, "VP", [&] {
    // This amount is not split over the rows. For part time P(30) is reduced to the hours worked:
    // 2000 at 18 hours out of 24 gives 1500.
    if (P(9) == 0) return Numero_Semplice(P(30));
    if (P(30) != 0 && peso.Ore_Intere > 0)
      return Numero_Semplice(peso.Part_Time ? Dividi(peso.Ore_Settimanali * P(30), peso.Ore_Intere) : P(30));
    return Numero_Semplice(P(9));
  });
  campo(44, "VP", [&] {
    // Unless the pay actually received is asked for, the first source available wins: the row's
    // own TFR pay, then P(9) if P(30) is 0, then P(30) in proportion to days and hours. P(30) =
    // 3000 with 10 days at 18 hours out of 24 gives 3000 / 30 * 10 * 18 / 24 = 750.
    if (stato.Si_Ret_Per == 1) return quota(31);
    if (P(9) == 0) return QString();
    if (Retr_Tfr != 0) return Numero_Semplice(Retr_Tfr);
    if (P(30) == 0) return Numero_Semplice(P(9));
    return Numero_Semplice(
        Arrotonda_Due_Decimali(Dividi(P(30) / 30 * peso.Giorni * peso.Ore_Settimanali, peso.Ore_Intere)));
  });
  campo(59, "N2", [&] {
    // The hours are cut, not rounded: 17.5 gives 17.
    return peso.Part_Time ? QString::number(static_cast<long long>(std::trunc(peso.Ore_Settimanali)))
                          : QString();
  });

  // The contributions the institute reports but does not pay, one group per fund.
  if (stato.No_Ril_Con == 1) return;
  // The number grows only for a fund that is written, so the blocks run from 61 without gaps. If
  // fund 1 has no amounts, fund 9 takes 61 and fund 8 takes 62; the fund is told by field A, not
  // by the number.
  int gruppo = 60;
  struct Fondo {
    const char* codice;
    int primo;
    int secondo;
  };
  static const Fondo fondi[] = {{"1", 20, 21}, {"9", 22, 23}, {"8", 24, 25}};
  for (const Fondo& f : fondi) {
    if (P(f.primo) < 0 || P(f.primo) + P(f.secondo) == 0) continue;
    ++gruppo;
    const QString g = QString::number(gruppo);
    const auto gcampo = [&](const char* lettera, const char* tipo, const std::function<QString()>& valore) {
      QString v;
      try {
        v = valore();
      } catch (const platform::Errore& e) {
        // The message carries the block number, the same for the five fields of the block.
        host.messageBox(Messaggio_Errore_Campo(gruppo, Nome_Sub_E0, e.numero(), e.descrizione()),
                        platform::mb::Critical);
        return;
      }
      monthly::Aggiungi_Campo(host, Rdma, prefisso + QString::fromLatin1(lettera) + g, v,
                              QString::fromLatin1(tipo), false, false);
    };
    gcampo("A", "NU", [&] { return QString::fromLatin1(f.codice); });
    gcampo("B", "CF", [&] { return stato.Cf_Amm_ne; });
    gcampo("C", "AN", [&] {
      QString codice;
      monthly::Leggi_Parametri_Stipendi(ambiente, stato.Istituto_Principale, codice, 2);
      return codice;
    });
    gcampo("E", "VP", [&] { return quota(f.primo); });
    gcampo("F", "VP", [&] { return quota(f.secondo); });
  }
}

}  // namespace returns::dma
