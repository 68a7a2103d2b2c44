/*
 * Brings one scanned payroll row to its final amounts and decides whether it is kept. The readers
 * fill the row r and its working state s in a fixed order, since each later step tests what an
 * earlier one left there. The amounts then stay in Pro or are divided between Pro and P_n, with
 * Ril_Da_Note recording that a division was made. The maternity amount is merged after that, and
 * the contribution test comes last, on the amounts as they then stand.
 */
#include "returns/dma/completa_importi.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "returns/dma/ripartizione.h"
#include "returns/letture_invii.h"
#include "returns/monthly/note_cedolino.h"

#include <cmath>

namespace returns::dma {

namespace {

const QChar LF(u'\n');
const QChar CR(u'\r');

// An empty structure is refused first, because blank slots of the list also trim to an empty
// string and would match it. A list shorter than ten codes does no harm: mid past its end gives an
// empty string, which cannot equal s.
bool Tra_I_Codici(const QString& elenco, const QString& struttura) {
  const QString s = struttura.trimmed();
  if (s.isEmpty()) return false;
  for (int i = 0; i < 10; ++i) {
    if (elenco.mid(i * 4, 4).trimmed() == s) return true;
  }
  return false;
}

QString Messaggio_Contributi(const QString& descrizione) {
  return QStringLiteral("Attenzione!!, Sul compenso <") + descrizione +
         QStringLiteral(">, non sono stati calcolati i Contributi <INPDAP>.");
}

const QString Titolo_Maternita = QStringLiteral("Presenza di Ind.Maternità con altri compensi");

}  // namespace

// The monthly run looks only at the first 40 characters of Str_Su_V1, the whole-year summary only
// at the two arrears lists; neither falls back on the other's codes.
bool Struttura_Su_V1(const Scelte_Importi_DMA& scelte, const QString& struttura) {
  if (!scelte.Riepilogo) return Tra_I_Codici(scelte.Str_Su_V1.left(40), struttura);
  return Tra_I_Codici(scelte.Strutture_Arretrati[0], struttura) ||
         Tra_I_Codici(scelte.Strutture_Arretrati[1], struttura);
}

// P[17] does not keep a row by itself once it rounds to a whole amount: with P[17] = 12.00 and the
// other four at 0, S5 is 12 but S4 is 0, so the result is false. With P[8] = 50.00 as well, S4 is
// 50 and the row is kept.
bool Con_Contributi(const Importi_Riga& P) {
  const double S4 = P[8] + P[10] + P[12] + P[15];
  const double S5 = S4 + P[17];
  return S5 != 0 && !(S4 == 0 && std::round(P[17]) != 0);
}

// The readers hold ambiente by reference, so it must outlive them. The other arguments are copied
// when the readers are built, and a later change to the caller's objects does not reach them.
Letture_Importi_DMA Letture_Voved(platform::Ambiente& ambiente, const returns::monthly::Stato_Letture& stato,
                                  const returns::monthly::Scelte_Periodi_Tfr& periodi,
                                  returns::monthly::Mostra_Cococo cococo) {
  Letture_Importi_DMA l;
  l.Voci_E_Note = [&ambiente, stato](Riga_Scansione& r, Importi_Riga& P_n) {
    returns::monthly::Leggi_Retribuzione_Da_Voci(ambiente, stato, r.riga, r.Pro);
    returns::monthly::Leggi_Retribuzione_Da_Note(ambiente, r.riga, r.Pro, P_n);
  };
  l.Dettagli_Tfr = [&ambiente, periodi](Riga_Scansione& r, Stato_Riga_DMA& s) {
    // A fresh copy for each row, so that one row's employee, month and structure never remain in
    // the shared choices.
    returns::monthly::Scelte_Periodi_Tfr p = periodi;
    p.Dip_Riga = r.riga.Dipendente;
    p.Anno_Riga = r.riga.Anno;
    p.Mese_Riga = r.riga.Mese;
    p.Strl_Riga = r.riga.Struttura;
    int Salta = 0;
    QStringList serv;
    QList<double> ret;
    returns::monthly::Leggi_Dettagli_TFR(ambiente, p, Salta, serv, ret, QStringLiteral("0000"));
    // Slot 0 is left free for the service period that Giorni_Pensione fills. Periods beyond the
    // twentieth are dropped, and a period without a matching amount gets 0.
    for (int i = 0; i < serv.size() && i < 20; ++i) {
      s.Serv[i + 1] = serv[i];
      s.Serv_Ret[i + 1] = i < ret.size() ? ret[i] : 0;
    }
    return Salta;
  };
  l.Giorni_Pensione = [&ambiente, stato, cococo](Riga_Scansione& r, Stato_Riga_DMA& s) {
    returns::monthly::Stato_Letture st = stato;
    st.Ril_Da_Note = s.Ril_Da_Note;
    returns::monthly::Scambio_Cococo scambio;
    returns::monthly::Leggi_Giorni_Fini_Pensione(ambiente, st, r.riga, s.Det_sn, r.Pro, s.Serv[0], s.Mese_Pr,
                                                 scambio, cococo);
  };
  l.Descrizione_Struttura = [&ambiente](const QString& struttura) {
    QString d;
    returns::Leggi_Id_Strutt_Retr(ambiente, struttura, d);
    return d;
  };
  return l;
}

Esito_Importi_DMA Completa_Importi_DMA(platform::Host& host, const Scelte_Importi_DMA& scelte,
                                       const Letture_Importi_DMA& letture, Riga_Scansione& r,
                                       Stato_Riga_DMA& s) {
  Importi_Riga& Pro = r.Pro;
  if (letture.Voci_E_Note) letture.Voci_E_Note(r, s.P_n);
  // Without a reader the row counts as having no detail periods, which is what 1 means in the
  // tests on Det_sn below.
  s.Det_sn = letture.Dettagli_Tfr ? letture.Dettagli_Tfr(r, s) : 1;
  s.Ril_Da_Note = 0;

  // A quadro V1 structure: the whole row is reported as pay of an earlier period.
  if (Struttura_Su_V1(scelte, r.riga.Struttura)) {
    // The amounts move to P_n and replace what the pay notes had put there. The return comes
    // before the service periods, the question and the contribution test, so such a row is never
    // dropped for lack of contributions.
    s.Ril_Da_Note = 1;
    for (int i = 0; i <= 31; ++i) {
      s.P_n[i] = Pro[i];
      Pro[i] = 0;
    }
    return Esito_Importi_DMA::Solo_V1_Da_Note;
  }

  if (letture.Giorni_Pensione) letture.Giorni_Pensione(r, s);
  // Has to follow Giorni_Pensione, which puts the paid days into Pro[0]; copied earlier, Pro[1]
  // would hold the old value.
  Pro[1] = Pro[0];

  bool conNote = false;
  // Element 0 is left out of the test: a value there alone does not raise the question, although
  // the subtraction below covers it too.
  for (int i = 1; i <= 31; ++i) conNote = conNote || s.P_n[i] != 0;
  if (conNote) {
    s.Ril_Da_Note = 1;
    if (scelte.Riepilogo) {
      // A summary asks nothing and leaves Pro undivided, as the answer No does in a monthly run.
      s.Ril_Da_Note = 0;
    } else {
      const QString testo =
          QStringLiteral("Il Dipendente in esame ha dei compensi corrisposti tramite le NOTE RETRIBUTIVE.") +
          LF + CR +
          QStringLiteral(
              "Vuoi generare, per questi compensi, un QUADRO V1 relativo a retribuzioni e contributi") +
          LF + CR +
          QStringLiteral(
              "dovuti per un periodo pregresso con causale 1 (Variazione di dati già comunicati con "
              "precedente "
              "denuncia) ?");
      const int risposta = host.messageBox(testo, platform::mb::YesNo | platform::mb::Question,
                                           QStringLiteral("Retribuzione relativa a ") + r.Etichetta);
      if (risposta == platform::mb::Yes) {
        for (int i = 0; i <= 31; ++i) {
          // Pro already includes the pay notes, so their share is taken out here. Remainders up to
          // 0.02 and negative ones become 0: 1000.00 less 999.99 leaves 0.01, stored as 0, while
          // 150.00 less 100.00 stays 50.00.
          double v = Arrotonda_Due_Decimali(Pro[i] - s.P_n[i]);
          if (v <= 0.02) v = 0;
          Pro[i] = v;
        }
      } else {
        s.Ril_Da_Note = 0;
      }
    }
  }

  if (Pro[3] + Pro[29] != 0) {
    if (s.Det_sn == 1) {
      auto contributi = [&] {
        const QString d =
            letture.Descrizione_Struttura ? letture.Descrizione_Struttura(r.riga.Struttura) : QString();
        host.messageBox(Messaggio_Contributi(d), platform::mb::Information, scelte.Caption);
      };
      // Tested before Pro[29] is added to Pro[3] below, so that it looks at the row's own Pro[3].
      if (Pro[3] != 0 && Pro[15] != 0 && Pro[8] == 0 && !scelte.Riepilogo) contributi();
      if (Pro[29] != 0 && Pro[15] != 0) {
        Pro[3] += Pro[29];
        if (Pro[8] == 0) {
          if (!scelte.Riepilogo) contributi();
        } else if (Arrotonda_Due_Decimali(Pro[29] * 24.2 / 100) < Pro[8]) {
          host.messageBox(
              QStringLiteral(
                  "Il Dipendente in esame ha una indennità di maternità contestuale con altri compensi."),
              platform::mb::OkOnly, Titolo_Maternita);
        }
      }
    } else if (Pro[29] != 0) {
      host.messageBox(
          QStringLiteral("Nel cedolino di ") + r.riga.Dipendente + QLatin1Char('-') + r.Etichetta +
              QStringLiteral(" risulta liquidata la <IND.DI MATERNITA' FUORI NOMINA> contestalmente allo "
                             "stipendio. La procedura rileverà la <IND.DI MATERNITA' FUORI NOMINA> come "
                             "retribuzione accessoria sulla stesso quadro dello stipendio."),
          platform::mb::OkOnly, Titolo_Maternita);
      // With detail periods the amount is moved, not copied: Pro[29] is cleared so that it is not
      // reported a second time beside Pro[3].
      Pro[3] += Pro[29];
      Pro[29] = 0;
    }
  }

  // P_n is tested as well because the subtraction may have emptied Pro, with all the contributions
  // now on the past-period side.
  if (!Con_Contributi(Pro) && !Con_Contributi(s.P_n)) return Esito_Importi_DMA::Salta;
  return Esito_Importi_DMA::Prosegue;
}

}  // namespace returns::dma
