// FormatarBoleto of every bank.
